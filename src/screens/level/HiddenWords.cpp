#include "screens/level/HiddenWords.h"

#include <optional>

#include "game/level/InGameUIController.h"
#include "game/level/hidden/HiddenWordsPopUp.h"
#include "game/level/hidden/NewHiddenInGameButtonController.h"
#include "game/level/hidden/NewHiddenWordsPopUp.h"
#include "meta/rewards/RewardButton.h"
#include "platform/engine/Screen.h"
#include "screens/kit/Kit.h"
#include "screens/rewards/CoinCounter.h"
#include "screens/rewards/RewardScreens.h"
#include "ui/toolkit/FlowOstrelLayout.h"
#include "ui/toolkit/UIButtonNotification.h"

namespace quillet {
namespace {

constexpr Vec2 kWordSize{264, 80};
constexpr float kWordGap = 14;
// The card grows a row at a time from its explanation, so a few words leave no empty rows.
constexpr float kWordsTop = 324, kWordsBottom = 50;

// Below the header, and at least this far from the foot of the screen.
constexpr float kCardTop = 300, kCardFoot = 40;

// The paid tag's widest, before its own scale: the longest translation on one line.
constexpr float kPaidTagWidest = 460;

// The card hangs from below the header, and a longer one comes down as far as the foot of its
// space. In portrait its foot so stays clear of the wheel while it is short; in landscape its close
// button stands above the wheel, where centred on a short card it stood on the wheel's top letter.
class HangingCard : public Component {
 public:
  void LateUpdate() override {
    if (const auto place = Hung()) node().SetAnchoredPosition(*place);
  }
  // Hung in place, it rests until a frame sizes it or its area anew.
  double IdleSeconds() const override {
    const auto place = Hung();
    return !place || *place == node().AnchoredPosition() ? Time::kForever : 0;
  }

 private:
  std::optional<Vec2> Hung() const {
    const Node* area = node().Parent();
    if (!area) return std::nullopt;
    const float half = area->Size().y / 2;
    const float height = node().Size().y * node().Scale().y;
    const float top = Screen::IsLandscape() ? kit::kLandscapeHeaderRoom : kCardTop;
    const float hung = half - top - height / 2;
    return Vec2{0, std::max(hung, kCardFoot + height / 2 - half)};
  }
};

UIButtonNotification& AddLight(Node& body, Image& face) {
  const auto rattle = [&body](float t) {
    body.SetRotation(12 * ease::Wobble(t));
    body.SetScale(1 + 0.15f * ease::Arch(t));
  };
  auto& light = body.Add<UIButtonNotification>();
  light.background = face;
  light.animator = body.Add<Animator>().AddState("Idle", {});
  for (const char* state : {"shake", "x2Shake", "HiddenCompleted"}) {
    light.animator->AddState(state, {.seconds = 0.8f, .pose = rattle});
  }
  return light;
}

HiddenWordSlate& BuildSlate(Node& parent) {
  Node& well = kit::Well(parent, kWordSize);
  auto& slate = well.Add<HiddenWordSlate>();
  slate.myText = kit::Label(well, "", 44).Stretch(Insets::All(10));
  return slate;
}

HiddenWord& AddSlot(Node& parent) {
  Node& well = kit::Well(parent, {420, 110});
  auto& slot = well.Add<HiddenWord>();
  slot.text = kit::Label(well, "?", 58, palette::kSlate).Stretch(Insets::All(12));
  slot.myParticles = kit::Sparkles(well, 10, 200);
  slot.myParticles->settings.playOnEnable = false;
  return slot;
}

void AddBarAndChest(HiddenWordsPopUp& popUp, Node& card) {
  const float width = HiddenWordsPopUp::HIDDEN_LENGTH * HiddenWordsPopUp::AMOUNTBAR_WIDTH;
  Node& track =
      kit::Picture(card, "shape/pill", palette::kSand).At(kTop, {0, -470}).Sized({width, 64});
  popUp._amountBar =
      kit::Picture(track, "shape/pill", palette::kMint).Pivoted(kLeft).At(kLeft).Sized({0, 64});
  popUp._amountText = kit::Label(track, "0/4", 42).Stretch();

  const auto disc = kit::Icon(track, "shape/disc", 150, palette::kCream).At(kRight, {-50, 0});
  popUp.chestUI = AddLight(disc, *disc);
  popUp.chestUI->icon = kit::Icon(disc, "icon/chest_small", 110);
  popUp.normalColor = palette::kSand;
  popUp.activeColor = palette::kHoney;
  popUp.iconNormalColor = kWhite.Shaded(0.75f);
}

void AddCoinCounter(HiddenWordsPopUp& popUp) {
  Node& holder = popUp.node().AddChild("Coins").At(kTopRight, {-196, -106});
  popUp.currencyUI = BuildPopUpCoinCounter(holder);
  popUp.coinTarget = popUp.currencyUI->AnimationTarget();
  const auto grow = [&holder](float t) { holder.SetScale(ease::Spring(t)); };
  popUp.currencyUIAnimator =
      holder.Add<Animator>()
          .AddState("Hidden", {.pose = [grow](float) { grow(0); }})
          .AddState("Show", {.seconds = 0.3f, .pose = grow})
          .AddState("Hide", {.seconds = 0.3f, .pose = [grow](float t) { grow(1 - t); }});
}

// How far below the button's foot the paid tag's middle rests: midway between the wheel's foot and
// the foot of the level's space, which stays above the banner, so that it keeps as much air from
// either. At a fixed depth it stood a hair above the banner on a phone, and over its edge on a
// wide screen.
float RestBelow(const Node& button, const Node& wheel, const Node& space) {
  const Affine toButton = button.ToLocal();
  const auto foot = [&toButton](const Node& other) {
    const Rect bounds = other.WorldBounds();
    return toButton(Vec2{bounds.x, bounds.y}).y;
  };
  return button.LocalRect().y - (foot(wheel) + foot(space)) / 2;
}

// A coin and what it earned, in the colour of a reward, rising beside the button once the word's
// letters have landed in it. It says when the coins come, so it is long: it grows from the button
// towards the middle of the screen, low enough to pass under the wheel, whose foot is higher than
// the button's.
void AddPaidTag(const LevelFrame& frame) {
  Node& place = frame.hiddenWords;
  const kit::LabelWidget tag = kit::PriceTag(place);
  tag->SetColor(palette::kHoney);
  Node& rising = tag.node().Pivoted({0, 0.5f});
  kit::GrowWithText(rising, *tag, kPaidTagWidest);
  auto& group = rising.Add<CanvasGroup>();
  constexpr float kSeconds = 2.2f, kLanded = 0.36f;
  // From the button's lower right corner.
  constexpr float kGap = 8, kRise = 12;
  const auto pose = [&rising, &group, &place, &wheel = frame.wheel,
                     &space = frame.content](float t) {
    const float shown = ease::Within(t, kLanded, 1);
    const float below = RestBelow(place, wheel, space);
    rising.SetScale(ease::Spring(ease::Within(t, kLanded, kLanded + 0.12f)));
    rising.At(kBottomRight, {kGap, -below - kRise * (1 - ease::Out(shown))});
    group.SetAlpha(t < kLanded ? 0 : 1 - ease::Within(t, 0.9f, 1));
  };
  auto& paid = place.Add<HiddenPaid_listener>();
  paid.AmountText = tag;
  paid.PaidAnim = rising.Add<Animator>()
                      .AddState("Idle", {.pose = [pose](float) { pose(0); }})
                      .AddState("Paid", {.seconds = kSeconds, .pose = pose, .next = "Idle"});
}

}  // namespace

void BuildHiddenWordsButton(const LevelFrame& frame, InGameUIController& ui) {
  Node& rattling = frame.hiddenWords.AddChild("Rattle").Stretch();
  const auto button = kit::RoundButton(rattling, "HiddenWords", "icon/book", rattling.Size().x)
                          .OnClick(ui, &InGameUIController::OpenHidden);
  ui.hiddenNotification = AddLight(rattling, *button.face);
  rattling.Add<HiddenShake_listener>().ShakeAnim = ui.hiddenNotification->animator;

  auto& controller = frame.hiddenWords.Add<NewHiddenInGameButtonController>();
  const auto count = kit::Badge(*button.body);
  controller.myText = count;
  controller.counterObject = count;
  controller.AnimTotalOffsetDuration = 0.6f;
  controller.curve_X = ease::In;
  controller.curve_Y = ease::InOut;
  AddPaidTag(frame);
}

Node& BuildHiddenWordsList(Node& parent) {
  auto dialog = kit::Dialog(parent, "HiddenWordsPopUp", Layer::kHiddenWords, "<HIDDEN_TITLE>",
                            {920, 0}, palette::kSky);
  dialog.card.Add<HangingCard>();
  auto& popUp = dialog.root.Add<NewHiddenWordsPopUp>();
  popUp.AndroidBackClosable = true;
  popUp.MainPanel = dialog.card;
  popUp.initialHeight = kWordsTop + kWordsBottom - kWordGap;
  popUp.heightPerRow = kWordSize.y + kWordGap;
  popUp.skipRows = 0;
  popUp.MainAnimator = dialog.panel._anim;
  dialog.panel.OnAnimationInEnds.Add(&popUp, &NewHiddenWordsPopUp::ANIMATOR_SetClickable);
  dialog.panel.OnAnimationOutEnds.Add(&popUp, &NewHiddenWordsPopUp::ANIMATOR_CLOSEPOPUP);
  dialog.close.OnClick(popUp, &NewHiddenWordsPopUp::ClosePopUp);

  kit::Icon(dialog.card, "icon/book", 170).At(kTopLeft, {140, -200});
  kit::Label(dialog.card, "<HIDDEN_TEXT>", 42, palette::kSlate)
      .Aligned(kLeft)
      .Span(kTopLeft, kTopRight, {250, 105, 44, -300});
  Node& words = dialog.card.AddChild("Words").Stretch({44, kWordsTop, 44, kWordsBottom});
  auto& flow = words.Add<Ostrel::UI::FlowOstrelLayout>();
  flow.spacing = {kWordGap, kWordGap};
  flow.alignment = kTop;
  flow.controlChildWidth = flow.controlChildHeight = false;
  popUp._hiddenWordsPool.original = BuildSlate;
  popUp._hiddenWordsPool.parent = words;
  return dialog.root;
}

Node& BuildHiddenWordsSlots(Node& parent) {
  Node& root = kit::FullScreenPopUp(parent, "HiddenWordsPopUp", Layer::kHiddenWords);
  auto& popUp = root.Add<HiddenWordsPopUp>();
  popUp.AndroidBackClosable = true;
  popUp._fadePopUp = kit::Fader(root);
  popUp._timeToFade = 0.25f;
  popUp.foundColor = palette::kInk;
  popUp.notFoundColor = palette::kSlate;

  Node& card = kit::Card(root, {980, 820}).At(kCentre);
  card.Add<HangingCard>();
  kit::Ribbon(card, "<HIDDEN_TITLE>", palette::kSky).At(kTop).Sized({600, 128});
  kit::CloseButton(card).At(kTopRight, {-34, -30}).OnClick(popUp, &HiddenWordsPopUp::ClosePopUp);
  auto& slots = card.AddChild("Slots").At(kTop, {0, -240}).Sized({860, 240}).Add<GridLayout>();
  slots.cellSize = {420, 110};
  slots.spacing = {20, 20};
  for (int i = 0; i < HiddenWordsPopUp::HIDDEN_LENGTH; ++i)
    popUp._hiddenWordsPool.emplace_back(AddSlot(slots.node()));
  AddBarAndChest(popUp, card);
  AddCoinCounter(popUp);
  popUp._rewardButton = BuildRewardButtons(card);
  popUp._rewardButton->node().At(kBottom, {0, 150});
  return root;
}

}  // namespace quillet
