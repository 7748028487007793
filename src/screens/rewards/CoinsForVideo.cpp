/*
 * Builds the pop-up that offers coins for a video, and the pair of buttons for taking a reward
 * plainly or multiplied. The pop-up hands its title and reward panel to CurrencyAdsPopUp. The pair
 * is built separately under any given parent, and RewardButton receives its labels, coin picture
 * and badge along with both click handlers.
 */
#include "meta/rewards/CurrencyAdsPopUp.h"
#include "meta/rewards/RewardButton.h"
#include "platform/engine/Resources.h"
#include "screens/rewards/RewardLooks.h"
#include "screens/rewards/RewardScreens.h"

namespace quillet {
namespace {

kit::ButtonWidget AddPayButton(Node& row, const char* name, Color color) {
  auto button = kit::Button(row, name, "", color).Sized({420, 150}).WithIcon("icon/coin");
  // The body is scaled and not the button's own node, so the button keeps its place in the row.
  // "Hide" runs the same curve backwards, in 0.2 seconds instead of 0.3.
  const auto grow = [body = button.body](float t) { body->SetScale(ease::Spring(t)); };
  button->myAnimator->AddState("Show", {.seconds = 0.3f, .pose = grow})
      .AddState("Hide", {.seconds = 0.2f, .pose = [grow](float t) { grow(1 - t); }});
  return button;
}

}  // namespace

Node& BuildCoinsForVideoPopUp(Node& parent) {
  kit::DialogFrame dialog = kit::Dialog(parent, CurrencyAdsPopUp::kName, Layer::kCoinsForVideo, "",
                                        {860, 960}, palette::kLeaf);
  auto& popUp = dialog.root.Add<CurrencyAdsPopUp>();
  popUp.AnimPanel = dialog.panel;
  popUp.TitleText = dialog.title;

  kit::Rays(dialog.card, 480).At(kTop, {0, -270});
  kit::Breathe(kit::Icon(dialog.card, "icon/coins_large", 320).At(kTop, {0, -262}));
  kit::Label(dialog.card, "<VIDEO_STORE_TEXT>", 44, palette::kSlate)
      .At(kTop, {0, -490})
      .Sized({740, 120});
  popUp.rewardPanel = BuildRewardPanel(dialog.card, "<VIDEO_STORE_DECLINE>").At(kBottom, {0, 224});
  // The close button closes the pop-up and is also given to the reward panel as its
  // BackPopUpButton.
  popUp.rewardPanel->BackPopUpButton = dialog.close.OnClick(popUp, &CurrencyAdsPopUp::ClosePopUp);
  return dialog.root;
}

RewardButton& BuildRewardButtons(Node& parent) {
  Node& row = kit::Row(parent, 40).Named("RewardButtons").Sized({900, 160});
  auto& buttons = row.Add<RewardButton>();
  buttons._rewardSettings = Resources::Load<RewardSettings>("RewardSettings");

  auto plain = AddPayButton(row, "TakeCoins", palette::kSky);
  // The handler is told which button was pressed. The node's address is captured, not the local
  // widget, which is gone once this function returns.
  plain.OnClick(buttons, [&buttons, from = &plain.node()] { buttons.OnSelectNoReward(from); });
  buttons._noRewardBtn = plain;
  buttons._noRewardText = plain.label;

  auto video = AddPayButton(row, "MultiplyCoins", palette::kLeaf);
  video.OnClick(buttons, [&buttons, from = &video.node()] { buttons.OnSelectReward(from); });
  buttons._rewardBtn = video;
  buttons._rewardText = video.label;
  buttons.coinImage = video.icon;
  // Attached to the button's body, the badge grows and shrinks with it.
  buttons._adRewardText = kit::Badge(*video.body, palette::kCoral).Sized({112, 112});
  return buttons;
}

}  // namespace quillet
