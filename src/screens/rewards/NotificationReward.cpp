/*
 * Builds the reward popup for a notification: a card whose title and amount start empty and are
 * handed, with the gift picture, to the NotificationsPopUp component, which also takes the clicks.
 */
#include "screens/kit/Kit.h"
#include "screens/rewards/RewardScreens.h"
#include "services/Notifications/NotificationsPopUp.h"

namespace quillet {

Node& BuildNotificationRewardPopUp(Node& parent) {
  Node& root = kit::FullScreenPopUp(parent, NotificationsPopUp::kName, Layer::kNotificationReward);
  auto& popUp = root.Add<NotificationsPopUp>();
  popUp.AndroidBackClosable = true;
  popUp._fadePopUp = kit::Fader(root);

  Node& card = kit::Card(root, {820, 800}).At(kCentre, {0, -28});
  kit::PopIn(card);
  kit::Rays(card, 500).At(kTop, {0, -280});
  popUp.coinTransform = kit::Icon(card, "icon/gift", 300).At(kTop, {0, -270});
  // This text and the amount below stay blank until something writes them through the popup's
  // references.
  popUp.titleText = kit::Ribbon(card, "", palette::kLeaf).At(kTop, {0, -4}).Sized({600, 128});
  popUp.rewardText = kit::Label(card, "", 96).At(kTop, {0, -500}).Sized({700, 130});
  kit::Button(card, "Claim", "<CLAIM>")
      .At(kBottom, {0, 130})
      .OnClick(popUp, &NotificationsPopUp::ClaimReward);
  kit::CloseButton(card).At(kTopRight, {-34, -30}).OnClick(popUp, &NotificationsPopUp::ClosePopUp);
  return root;
}

}  // namespace quillet
