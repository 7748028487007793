/*
 * Builds the pool node with its foreground cover, and the standard popup card. The card starts as
 * a kit dialog whose parts are handed to PopUpObject's fields; its texts and picture are left
 * empty here. Size travels from the inside out: content and answers give the body its height, and
 * the card copies the body's size.
 */
#include "screens/common/PopUpPool.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/common/Background.h"
#include "screens/kit/Kit.h"
#include "ui/PopUps/PopUp.h"
#include "ui/PopUps/PopUpForegroundCanvas.h"
#include "ui/PopUps/PopUpObject.h"
#include "ui/toolkit/CoverFade.h"
#include "ui/toolkit/ScreenStill.h"

namespace quillet {
namespace {

constexpr float kCardWidth = 920;
constexpr Insets kCardPadding{56, 116, 56, 68};
// Two answers and the gap of 32 between them fill the card's inner width exactly: 388 + 32 + 388 =
// 808 = 920 - 56 - 56. Change one of these numbers and the others have to follow.
constexpr Vec2 kAnswerSize{388, 144};
// The screen darkens first, and the card comes onto it whole: faded in with its dimmer, it showed
// the board through itself. Both together take what the usual entrance takes, which is when its
// answers wake. Its picture pops up once it stands.
constexpr float kDarkening = 0.12f;
// The darkening is taken off the default length, so changing kDarkening moves time between the two
// parts and leaves their sum alone. It has to stay below that default, or the card's own part
// would be zero or negative.
constexpr kit::PanelEntrance kEntrance{.seconds = kit::PanelEntrance{}.seconds - kDarkening,
                                       .grownFrom = kit::kWholeCardEntrance.grownFrom,
                                       .opaque = true,
                                       .dimmerSeconds = kDarkening};
constexpr float kPicturePops = kDarkening + 0.1f;

void AddForeground(Node& pool) {
  Node& root = kit::ScreenCanvas(pool, "Foreground", Layer::kForeground);
  auto& foreground = root.Add<PopUpForegroundCanvas>();
  Node& cover = root.AddChild("Cover").Stretch().SetActive(false);
  cover.Add<HitArea>();
  foreground.landscape = BuildBackgroundMirror(cover);
  foreground.dimmer = kit::Dimmer(cover).node().SetActive(false);
  Node& still = cover.AddChild("Still").Stretch().SetActive(false);
  still.Add<Image>();
  foreground.still = still.Add<ScreenStill>();
  auto& fade = root.Add<FakeFGCanvas>();
  // The group sits on the cover, so one alpha governs the landscape, the dimmer and the still
  // together.
  fade.myCG = cover.Add<CanvasGroup>();
  fade.myCG->SetAlpha(0);
}

// Its children are as wide as it is, and as high as they ask to be.
LinearLayout& AddStack(Node& parent, float spacing) {
  LinearLayout& stack = *kit::Column(parent, spacing);
  stack.controlWidth = stack.expandWidth = stack.controlHeight = true;
  return stack;
}

Node& AddBody(Node& card) {
  LinearLayout& stack = AddStack(card, 52);
  stack.padding = kCardPadding;
  // Only the width is fixed. The height of 0 is a start, which the fitter replaces with the height
  // that the children and the padding ask for.
  Node& body = stack.node().Sized({kCardWidth, 0});
  body.Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::kPreferred;
  kit::WhenResized(body, [&card, &body] { card.SetSize(body.Size()); });
  return body;
}

void AddContent(Node& body, PopUpObject& popUp) {
  Node& content = AddStack(body, 32).node();
  popUp._ContentPanel = content;
  popUp._ContentImage = kit::Picture(content, "");
  // The width may be 0 because the stack stretches its children; the 240 is what reserves the
  // picture's height.
  popUp._ContentImage->node().Add<LayoutElement>().SetPreferred({0, 240});
  kit::PopIn(popUp._ContentImage->node(), kPicturePops).realTime = true;
  popUp._ContentText = kit::Label(content, "", 54);
}

void AddAnswers(Node& body, PopUpObject& popUp) {
  const auto answer = [&popUp](Node& row, const char* name, Color color, auto method) {
    return kit::Button(row, name, "", color).Sized(kAnswerSize).OnClick(popUp, method).label;
  };
  // The single answer and the pair live in separate rows, so either row can be shown or hidden as
  // a whole.
  popUp.OkPanel = kit::Row(body, 0);
  popUp._OkText = answer(*popUp.OkPanel, "Ok", palette::kLeaf, &PopUpObject::ButtonOK);
  popUp.YesNoPanel = kit::Row(body, 32);
  popUp._NoText = answer(*popUp.YesNoPanel, "No", palette::kSky, &PopUpObject::ButtonNo);
  popUp._YesText = answer(*popUp.YesNoPanel, "Yes", palette::kLeaf, &PopUpObject::ButtonYes);
}

}  // namespace

Node& BuildPopUpPool(Node& parent) {
  Node& root = parent.AddChild("PopUpPool");
  root.Add<Camera>();
  root.Add<PopUp>();
  AddForeground(root);
  return root;
}

Node& BuildStandardPopUp(Node& parent) {
  Node& root = parent.AddChild("PopUpObject");
  auto& popUp = root.Add<PopUpObject>();
  const kit::DialogFrame dialog =
      kit::Dialog(root, "MainPanel", Layer::kStandardPopUp, "", {}, palette::kCoral, kEntrance);
  // The standard card has no close button: taps reach PopUpObject through the answers and through
  // the dimmer.
  dialog.close.node().Destroy();
  popUp.MainPanel = dialog.root.SetActive(false);
  // Looked up by the name that kit::Dialog gives the node. The next line uses the result at once,
  // so the names must stay the same.
  popUp.BackgroundPanel = dialog.root.Find("Dimmer");
  popUp.BackgroundPanel->Add<Button>().onClick.Add(&popUp, &PopUpObject::ButtonOutside);
  popUp._TitleText = dialog.title;
  popUp._TitlePanel = dialog.title.node().Parent()->Sized({740, 132});

  popUp.Animator = dialog.panel._anim;
  popUp.AnimatorControlBool = Template_Animation_UIPanel::kActive;
  popUp.OpeningStateName = "In";
  popUp.ClosingStateName = "Out";

  Node& body = AddBody(dialog.card);
  // The body is a column in the order of adding, so the content has to come before the answers to
  // stand above them.
  AddContent(body, popUp);
  AddAnswers(body, popUp);
  return root;
}

}  // namespace quillet
