#include "screens/level/HiddenWords.h"

#include "game/level/InGameUIController.h"
#include "game/level/hidden/HiddenWordsPopUp.h"
#include "game/level/hidden/NewHiddenInGameButtonController.h"
#include "game/level/hidden/NewHiddenWordsPopUp.h"
#include "screens/kit/Kit.h"
#include "ui/toolkit/FlowOstrelLayout.h"
#include "ui/toolkit/UIButtonNotification.h"

namespace quillet {
namespace {

constexpr Vec2 kWordSize{264, 80};
constexpr float kWordGap = 14;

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
}

Node& BuildHiddenWordsList(Node& parent) {
  auto dialog = kit::Dialog(parent, "HiddenWordsPopUp", Layer::kHiddenWords, "<HIDDEN_TITLE>",
                            {920, 0}, palette::kSky);
  auto& popUp = dialog.root.Add<NewHiddenWordsPopUp>();
  popUp.AndroidBackClosable = true;
  popUp.MainPanel = dialog.card;
  popUp.initialHeight = 560;
  popUp.heightPerRow = kWordSize.y + kWordGap;
  popUp.MainAnimator = dialog.panel._anim;
  dialog.panel.OnAnimationInEnds.Add(&popUp, &NewHiddenWordsPopUp::ANIMATOR_SetClickable);
  dialog.panel.OnAnimationOutEnds.Add(&popUp, &NewHiddenWordsPopUp::ANIMATOR_CLOSEPOPUP);
  dialog.close.OnClick(popUp, &NewHiddenWordsPopUp::ClosePopUp);

  kit::Icon(dialog.card, "icon/book", 170).At(kTopLeft, {140, -200});
  kit::Label(dialog.card, "<HIDDEN_TEXT>", 42, palette::kSlate)
      .Aligned(kLeft)
      .Span(kTopLeft, kTopRight, {250, 105, 44, -300});
  Node& words = dialog.card.AddChild("Words").Stretch({44, 324, 44, 50});
  auto& flow = words.Add<Ostrel::UI::FlowOstrelLayout>();
  flow.spacing = {kWordGap, kWordGap};
  flow.alignment = kTop;
  flow.controlChildWidth = flow.controlChildHeight = false;
  popUp._hiddenWordsPool.original = BuildSlate;
  popUp._hiddenWordsPool.parent = words;
  return dialog.root;
}

}  // namespace quillet
