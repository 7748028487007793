/*
 * Fills a chest slate in two steps: Initialize sets the picture and the plain amount on a
 * transparent slate, and ActivateSlate reveals it from the myData that Dress stored, so it needs a
 * successful Initialize first.
 */
#include "meta/rewards/PopUpReward_Slate.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace quillet {

void PopUpReward_Slate::Initialize(const RewardData* data, bool ActivateNow) {
  // ActivateSlate turns one of the two looks on and never turns the other off, so both start off
  // here.
  NormalReward->SetActive(false);
  MoneyReward->SetActive(false);
  if (!data) {
    node().SetActive(false);
    return;
  }
  // When Dress fails it has already switched the node off.
  if (!Dress(*data, WheelSpriteKey(*data))) return;
  WriteAmount(false);
  if (ActivateNow) ActivateSlate(false);
}

void PopUpReward_Slate::ActivateSlate(bool VideoAd_watched) {
  (myData.Sprite_Key == "Coins_Reward" ? MoneyReward : NormalReward)->SetActive(true);
  myCG->SetAlpha(1);
  WriteAmount(VideoAd_watched);
}

void PopUpReward_Slate::WriteAmount(bool VideoAd_watched) {
  myAmountText->SetText(AmountText(myData, VideoAd_watched));
  myMoneyAmountText->SetText(myAmountText->GetText());
}

}  // namespace quillet
