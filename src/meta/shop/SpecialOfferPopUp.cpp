/*
 * Shows the special offer's rewards in a chain of animations and keeps the popup closed to the
 * back key and taps until the chain ends. InitializePopUp loads the rewards, GenerateUI picks the
 * slates, and the enter animation starts the chain. Both ways out go through FinishClosing, which
 * tells the listeners.
 */
#include "meta/shop/SpecialOfferPopUp.h"

#include "Ads/Core/AdManager_Template.h"
#include "DovrinLocalization/Localization.h"
#include "foundation/device/DeviceContext.h"
#include "meta/shop/ShopCatalogue.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "ui/SoundFrameWork/SoundSystem.h"
#include "ui/toolkit/Template_Animation_UIPanel.h"

namespace quillet {

bool SpecialOffer_Reward_Slate::Initialize(const RewardData& data) {
  if (!Dress(data, data.Sprite_Key)) return false;
  ActivateSlate(false);
  return true;
}

void SpecialOffer_Reward_Slate::ActivateSlate(bool VideoAd_watched) {
  myCG->SetAlpha(1);
  if (myData.Currency_Key != RewardData::BOOSTER_CURR_KEY) {
    return myAmountText->SetText(AmountText(myData, VideoAd_watched));
  }
  // Boosters are shown as a time instead of an amount; one hour or less takes the singular word.
  const BoosterTime time(VideoAd_watched ? myData.VideoRewarded_Amount : myData.Amount);
  myAmountText->SetText(time.ToString() + " " +
                        Localization::Translate(time.hours > 1 ? "<HOURS>" : "<HOUR>"));
}

void SpecialOfferPopUp::InitializePopUp() {
  if (Debug_Panel) Debug_Panel->SetActive(false);
  const std::shared_ptr<ShopCatalogue> catalogue = ShopCatalogue::Get();
  rewardsToGive = RewardData::Deserialize_Rewards(catalogue ? catalogue->SpecialOffer : "");
  // With nothing to present, this skips the exit animation but still fires OnPopUpClosed, so a
  // caller that waits for the popup can go on.
  if (!DeviceContext::HasInternet() || rewardsToGive->empty()) return FinishClosing();

  AdManager_Template::Banner_Hide();
  GenerateUI();
  SoundSystem::Play("PopUp_open");
  SetClosable(false);
  AnimPanel->StartEnterAnimation([this] { LaunchRewardSlateAnimation(0); });
}

// Only a slate that shows may join the sequence, and only once: any other would never report back.
void SpecialOfferPopUp::GenerateUI() {
  TopRow->SetActive(true);
  BottomRow->SetActive(true);
  Used_Slates.clear();
  // The dictionary sets the order, not the offer. A reward without a slate is not shown, and of
  // two with the same currency the first is taken.
  for (const auto& [key, slate] : SlatesDic) {
    const auto reward = std::ranges::find(*rewardsToGive, key, &RewardData::Currency_Key);
    const bool offered = reward != rewardsToGive->end();
    slate->node().SetActive(offered);
    if (offered && slate->Initialize(*reward)) Used_Slates.push_back(slate);
  }
  for (Node* row : {TopRow, BottomRow}) row->SetActive(row->GetInChildren<RewardSlateView>());
}

// Each slate's callback starts the next index. With two slates, 0 and 1 open them and 2 brings in
// the button, whose callback allows closing; without slates, index 0 goes straight to the button.
void SpecialOfferPopUp::LaunchRewardSlateAnimation(size_t index) {
  if (index == Used_Slates.size()) {
    mainButton->After_Anim_Callback = [this] { SetClosable(true); };
    return mainButton->myAnim->SetBool("active", true);
  }
  SpecialOffer_Reward_Slate& slate = *Used_Slates[index];
  slate.After_Open_Anim_Callback = [this, index] { LaunchRewardSlateAnimation(index + 1); };
  slate.myAnimator->SetBool("active", true);
}

void SpecialOfferPopUp::ClosePopUp() {
  if (!closeClickable) return;
  // Makes a second press during the exit animation do nothing.
  SetClosable(false);
  SoundSystem::Play("PopUp_close");
  AnimPanel->StartExitAnimation([this] { FinishClosing(); });
}

// Hiding the popup also takes all of its animators back to their start.
void SpecialOfferPopUp::FinishClosing() {
  node().SetActive(false);
  // The signal is emptied before it fires, so a listener added by a handler is kept for the next
  // closing.
  std::exchange(*OnPopUpClosed, {}).Fire();
}

}  // namespace quillet
