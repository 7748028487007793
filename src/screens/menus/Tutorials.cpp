#include "screens/menus/Tutorials.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "menus/tutorials/TutorialComponentBlock.h"
#include "menus/tutorials/TutorialComponent_FinishButton.h"
#include "menus/tutorials/TutorialComponent_Focus.h"
#include "menus/tutorials/TutorialComponent_Label.h"
#include "menus/tutorials/TutorialComponent_NoButtonFinishButton.h"
#include "menus/tutorials/TutorialComponent_RCMask.h"
#include "menus/tutorials/TutorialComponent_Swipe.h"
#include "menus/tutorials/TutorialManager.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/CutOut.h"
#include "platform/ui/Polyline.h"
#include "platform/ui/Sprite.h"
#include "screens/kit/Kit.h"
#include "screens/level/LevelFrame.h"
#include "screens/menus/WhenShown.h"

namespace quillet {
namespace {

constexpr float kMotionSeconds = 0.2f;
// A lesson's card fades quickly, once the shade behind it stands, so that little of the board reads
// through it; and it is gone before the board is bright again.
constexpr float kLessonCardFadeSeconds = 0.1f;
constexpr Vec2 kFingertip{0.375f, 0.953f};
constexpr Vec2 kLessonCardSize{900, 440};
// A long title widens its ribbon this far, with its tails still on the card.
constexpr float kLessonRibbonWidest = 780;
// What the spotlight shows around its button. Buttons sit this close to the window's edge, so more
// would cut the circle there.
constexpr float kSpotlightRing = 24;

// A tutorial about one of the buttons beside the wheel.
struct Lesson {
  const char* alias;
  const char* icon;
  const char* title;
  const char* text;
  Node& button;
};

Tutorial& AddTutorial(Node& parent, const std::string& alias) {
  auto& tutorial = parent.AddChild(alias).Add<Tutorial>();
  tutorial.Alias = alias;
  tutorial.MainPanel =
      kit::ScreenCanvas(tutorial.node(), "Panel", Layer::kTutorial).SetActive(false);
  return tutorial;
}

template <class Part>
Part& AddPart(Tutorial& tutorial, std::string name) {
  Part& part = tutorial.MainPanel->AddChild(std::move(name)).Stretch().template Add<Part>();
  if constexpr (std::derived_from<Part, TutorialComponent_Animated>) {
    part.AnimationTime = kMotionSeconds;
  }
  tutorial.Components.emplace_back(part);
  return part;
}

// The level is blocked during a tutorial, but for what is lifted over the blocker.
void Lift(Tutorial& tutorial, Node& target) {
  const Ref<Canvas> canvas = target.Add<Canvas>(Layer::kTutorialTarget);
  canvas->SetEnabled(false);
  WhenShown(*tutorial.MainPanel, [canvas](bool shown) {
    if (canvas) canvas->SetEnabled(shown);
  });
}

TutorialComponent_Label& AddLabel(Tutorial& tutorial, Vec2 size) {
  auto& label = AddPart<TutorialComponent_Label>(tutorial, "Label");
  label.Label_RT = label.backPanel_RT = label.node().AddChild("Back").Sized(size);
  label.Label_CG = label.Label_RT->Add<CanvasGroup>();
  return label;
}

// Under the wheel's letters, and under the player's own line.
Polyline& AddDottedPath(Tutorial& tutorial, Node& wheelPlace) {
  Node& wheel = *wheelPlace.Find("Wheel");
  const Ref<Node> path = wheel.AddChild("TutorialPath").SetActive(false);
  path->SetSiblingIndex(wheel.Find("Line")->SiblingIndex());
  WhenShown(*tutorial.MainPanel, [path](bool shown) {
    if (path) path->SetActive(shown);
  });
  auto& line = path->Add<Polyline>();
  line.SetBrush(Sprites::Find("shape/circle_small"));
  line.SetColor(palette::kHoney);
  line.SetWidth(22);
  line.SetDotSpacing(38);
  return line;
}

void AddSwipeTutorial(Node& parent, const LevelFrame& frame) {
  Tutorial& tutorial = AddTutorial(parent, Tutorial::kSwipe);
  Lift(tutorial, frame.wheel);

  auto& label = AddLabel(tutorial, {700, 96});
  label.target = frame.preview.AddChild("TutorialPlace").At(kTop, {0, 52});
  kit::PlaceInLandscape(*label.target, kCentre, {0, -826}, 1);  // under the wheel, clear of its rim
  kit::Shape(*label.Label_RT, "shape/pill", palette::kInk.WithAlpha(0.92f));

  auto& swipe = AddPart<TutorialComponent_Swipe>(tutorial, "Hand");
  swipe.node().Add<Canvas>(Layer::kTutorialHand);
  swipe.Arrow_RT = kit::Icon(swipe.node(), "tutorial/hand", 210).Pivoted(kFingertip);
  swipe.Arrow_RT->SetRotation(20);
  swipe.Arrow_CG = swipe.Arrow_RT->Add<CanvasGroup>();
  swipe.CenterPivotWhileEnterAnimation = false;
  swipe.PointingTime = 0.7f;
  swipe.InitialPos.Curve = {{0, 0}, {0.15f, 0}, {0.85f, 1}, {1, 1}};
  swipe.LabelComponent = label;
  swipe.textComponent =
      kit::Label(*label.Label_RT, "<TUTORIAL_SWIPE>", 52, kWhite).Stretch({40, 8, 40, 8});
  swipe.lines = AddDottedPath(tutorial, frame.wheel);
}

template <class Focus>
void AddSpotlight(Tutorial& tutorial) {
  auto& focus = AddPart<Focus>(tutorial, "Focus");
  focus.Masked = focus.node().template Add<CanvasGroup>();
  focus.Mask_RT = focus.node().AddChild("Hole");
  focus.Squared = true;
  focus.Offset_Vector = {kSpotlightRing, kSpotlightRing};
  focus.GiggleDelta = 0.04f;
  auto& shade = focus.node().template Add<CutOut>();
  shade.SetColor(palette::kDusk);
  shade.hole = focus.Mask_RT;
  shade.cornerRadius = 1000;
}

// The arrow's size, its gap to the button and how far it bobs; its shape's length and half-width
// as shares of its size.
constexpr float kArrowSize = 130, kArrowGap = 6, kArrowBob = 24;
constexpr float kArrowLength = 0.85f, kArrowHalfWidth = 0.42f;

// How far the arrow stays clear of the wheel's rim when it stands on that side of the button
// (a unit vector), or nothing when it would leave the controls.
std::optional<float> RimClearance(const Node& button, const Node& wheel, Vec2 side) {
  const Vec2 at = button.AnchoredPosition();
  const float nearest = button.Size().x / 2 + kArrowGap;
  const float farthest = nearest + kArrowSize * kArrowLength + kArrowBob;
  const float halfWidth = kArrowSize * kArrowHalfWidth;
  const Vec2 room = button.Parent()->Size() / 2 - Vec2{halfWidth, halfWidth};
  float clearance = std::numeric_limits<float>::max();
  constexpr int kSamples = 8;
  for (int i = 0; i <= kSamples; ++i) {
    const Vec2 point = at + side * Lerp(nearest, farthest, static_cast<float>(i) / kSamples);
    if (std::abs(point.x) > room.x || std::abs(point.y) > room.y) return std::nullopt;
    const float fromRim = Distance(point, wheel.AnchoredPosition()) - wheel.Size().x / 2;
    clearance = std::min(clearance, fromRim - halfWidth);
  }
  return clearance;
}

// It bobs towards the button from beside it, above or below the wheel's side, wherever it keeps
// clearest of the wheel's rim.
void AddArrow(Tutorial& tutorial, Node& button, const Node& wheel) {
  const float inward = button.AnchoredPosition().x > 0 ? -1 : 1;
  constexpr float kDiagonal = 0.7071f;
  Vec2 side{inward, 0};
  float best = -std::numeric_limits<float>::max();
  for (const Vec2 candidate : {Vec2{inward, 0}, Vec2{inward * kDiagonal, kDiagonal},
                               Vec2{inward * kDiagonal, -kDiagonal}}) {
    const std::optional<float> clearance = RimClearance(button, wheel, candidate);
    if (clearance && *clearance > best) std::tie(side, best) = std::pair(candidate, *clearance);
  }
  auto& arrow = AddPart<TutorialComponent_Arrow>(tutorial, "Arrow");
  arrow.Arrow_RT = kit::Icon(arrow.node(), "tutorial/arrow", kArrowSize);
  // The picture points down.
  arrow.Arrow_RT->SetRotation(std::atan2(-side.y, -side.x) * 180 / std::numbers::pi_v<float> + 90);
  arrow.Arrow_CG = arrow.Arrow_RT->Add<CanvasGroup>();
  const float near = button.Size().x / 2 + kArrowGap + kArrowSize * kArrowLength / 2;
  arrow.InitialPos.RectTransform =
      button.AddChild("ArrowFar").At(kCentre, side * (near + kArrowBob));
  arrow.FinalPos.RectTransform = button.AddChild("ArrowNear").At(kCentre, side * near);
  arrow.InitialPos.Curve = arrow.FinalPos.Curve = ease::InOut;
  arrow.PingPong = true;
  arrow.PointingTime = arrow.PingPong_BackTime = 0.4f;
  arrow.PingPong_BackAlpha = 1;
}

// Answers the card, which has room at its foot. `shadeSeconds` is how long the shade around the
// lesson's button takes to stand.
Node& AddLesson(Tutorial& tutorial, const Lesson& lesson, const LevelFrame& frame,
                float shadeSeconds) {
  auto& label = AddLabel(tutorial, kLessonCardSize);
  label.target = frame.board;
  // It fades in and out at its full size. The label's growth starts from nothing, and the card's
  // first and last frames, a few units wide on the board's middle cell, read as a picture printed
  // on that cell.
  label.AnimateScale = false;
  label.AnimationTime = kLessonCardFadeSeconds;
  label.Animation_Delay = shadeSeconds;
  Node& card = kit::Card(*label.Label_RT, kLessonCardSize);
  const auto ribbon =
      kit::Ribbon(card, lesson.title, palette::kSky).At(kTop, {0, -4}).Sized({600, 120});
  kit::GrowWithText(ribbon, *ribbon, kLessonRibbonWidest);
  kit::Icon(card, lesson.icon, 190).At(kLeft, {140, -4});
  kit::Label(card, lesson.text, 46).Stretch({260, 84, 44, 92}).Aligned(kLeft);
  AddArrow(tutorial, lesson.button, frame.wheel);
  return card;
}

// Any tap goes on.
void AddHintTutorial(Node& parent, const Lesson& lesson, const LevelFrame& frame) {
  Tutorial& tutorial = AddTutorial(parent, lesson.alias);
  AddSpotlight<TutorialComponent_Focus>(tutorial);
  Node& card = AddLesson(tutorial, lesson, frame, kMotionSeconds);
  kit::Label(card, "<TUTORIAL_TAP>", 36, palette::kSlate).At(kBottom, {0, 64}).Sized({700, 52});
  auto& block = AddPart<TutorialComponentBlock>(tutorial, "Block");
  block.Blocker = block.node().Add<UIRayCastReciever>();
  block.Block_Through_Tutorial = true;
  AddPart<TutorialComponent_NoButtonFinishButton>(tutorial, "TapToFinish");
  tutorial.SetTarget_UIElement(lesson.button);
}

// Its button can be tried, which ends it too.
void AddHiddenTutorial(Node& parent, const Lesson& lesson, const LevelFrame& frame) {
  Tutorial& tutorial = AddTutorial(parent, lesson.alias);
  Lift(tutorial, lesson.button);
  AddSpotlight<TutorialComponent_Focus_Soft>(tutorial);
  auto& mask = AddPart<TutorialComponent_RCMask>(tutorial, "Backdrop");
  mask.Mask = mask.node().AddChild("Hole");
  for (const char* side : {"Right", "Left", "Above", "Below"}) {
    mask.Blockers.emplace_back(mask.node().AddChild(side))->Add<UIRayCastReciever>();
  }
  Node& card = AddLesson(tutorial, lesson, frame, 0);

  auto& finish = AddPart<TutorialComponent_FinishButton>(tutorial, "Finish");
  finish.Button_RT = kit::Button(card, "GotIt", "<TUTORIAL_GOT_IT>")
                         .At(kBottom)
                         .Sized({440, 128})
                         .OnClick(finish, &TutorialComponent_FinishButton::FinishButton);
  finish.canvasGroup = finish.Button_RT->Add<CanvasGroup>();
  finish.GiggleDelta = 0.02f;
  for (TButton* tried : lesson.button.GetAllInChildren<TButton>(Search::kAll)) {
    tried->OnClick_Event_zero.Add(&finish, &TutorialComponent_FinishButton::FinishButton);
  }
  mask.node().Add<Button>().onClick.Add(&finish, &TutorialComponent_FinishButton::BackPanelClicked);
  tutorial.SetTarget_UIElement(lesson.button);
}

}  // namespace

void BuildTutorials(Node& scene, const LevelFrame& frame) {
  Node& root = scene.AddChild("Tutorials");
  auto& manager = root.Add<TutorialManager>();
  if (const auto settings = Resources::Load<TutorialSettings>(TutorialSettings::kResourceName)) {
    manager.tutorials = settings->tutorials;
  }
  Node& dimmed = kit::ScreenCanvas(root, "BoardDimmed", Layer::kBoardHeldDimmed);
  kit::Dimmer(dimmed);
  manager.boardDimmer = dimmed.Add<CanvasGroup>();
  manager.boardDimmerLeaveSeconds = kMotionSeconds;
  manager.boardDimmerDarkness = palette::kDusk.a;
  dimmed.SetActive(false);
  AddSwipeTutorial(root, frame);
  AddHiddenTutorial(root,
                    {Tutorial::kHidden, "icon/book", "<TUTORIAL_HIDDEN_TITLE>", "<TUTORIAL_HIDDEN>",
                     frame.hiddenWords},
                    frame);
  const Lesson hints[] = {
      {"HintTutorial", "icon/hint", "<TUTORIAL_HINT_TITLE>", "<TUTORIAL_HINT>", frame.hint},
      {"WandTutorial", "icon/wand", "<TUTORIAL_WAND_TITLE>", "<TUTORIAL_WAND>", frame.wand},
      {"BullseyeTutorial", "icon/bullseye", "<TUTORIAL_BULLSEYE_TITLE>", "<TUTORIAL_BULLSEYE>",
       frame.bullseye},
      {"RocketTutorial", "icon/rocket", "<TUTORIAL_ROCKET_TITLE>", "<TUTORIAL_ROCKET>",
       frame.rocket},
  };
  for (const Lesson& lesson : hints) AddHintTutorial(root, lesson, frame);
}

}  // namespace quillet
