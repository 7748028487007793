/*
 * Runs a pop-up around one RewardPanel, which makes the offer while this class pays. Open stores
 * TYPE before it shows the pop-up, because InitializePopUp reads it for the title, the analytics
 * and the panel's origin. The panel's answer arrives in OnAnswer, which sends the coins of a
 * watched video to the chest and closes in either case. closing_ keeps the exit from starting
 * twice.
 */
#include "meta/rewards/CurrencyAdsPopUp.h"

#include "Ads/Core/AdManager_Template.h"
#include "DovrinLocalization/Localization.h"
#include "meta/rewards/AdButton.h"
#include "meta/rewards/ChestPopUp.h"
#include "meta/rewards/RewardPanel.h"
#include "meta/rewards/VideoNotices.h"
#include "platform/ui/Text.h"
#include "services/Analytics/Analytics.h"
#include "ui/PopUps/PopUp.h"
#include "ui/SoundFrameWork/SoundSystem.h"
#include "ui/toolkit/Template_Animation_UIPanel.h"

namespace quillet {

void CurrencyAdsPopUp::Open(std::string type) {
  TYPE = std::move(type);
  PopUp::ShowAdvancedPopUp(kName);
}

void CurrencyAdsPopUp::InitializePopUp() {
  closing_ = false;
  TitleText->SetText(Localization::Translate(*TYPE == MARKET ? "<VIDEO_STORE_TITLE_OFFER>"
                                                             : "<VIDEO_STORE_TITLE_NOCOINS>"));
  AdManager_Template::Banner_Hide();
  Analytics::FireTotalRewaredViewed(TYPE, CurrentLevelID());
  rewardPanel->Initialize(AdButton::RewardedAmount_Normal(),
                          std::bind_front(&CurrencyAdsPopUp::OnAnswer, this), TYPE,
                          ImageDictionary::GetImage("Coins_Button_Reward"));
  rewardPanel->SetInteractable(false);
  SoundSystem::Play("PopUp_open");
  AndroidBackClosable = false;  // an exit that comes before the entrance has begun never ends
  AnimPanel->StartEnterAnimation([this] {
    AndroidBackClosable = true;
    // Offline the panel's buttons work even during the entrance, so the exit may have begun by
    // now.
    rewardPanel->SetInteractable(!closing_);
  });
}

void CurrencyAdsPopUp::OnAnswer(int amount, bool watched) {
  if (watched) {
    Analytics::FireRewaredViewed(TYPE, CurrentLevelID());
    ChestPopUp::SetChest_Normal({RewardData::GetCoinsRewards(amount)}, {.instant = true});
  }
  ClosePopUp();
}

void CurrencyAdsPopUp::ClosePopUp() {
  // The video test must come first: a close refused during a video then leaves closing_ false, and
  // a later one can still go through.
  if (rewardPanel->IsShowingVideo() || std::exchange(closing_, true)) return;
  SoundSystem::Play("PopUp_close");
  rewardPanel->UnSubscribe();
  // The panel turns its buttons on just before it answers, so they have to go off again here.
  rewardPanel->SetInteractable(false);
  AnimPanel->StartExitAnimation([this] {
    node().SetActive(false);
    AdManager_Template::Banner_Show(false);
  });
}

}  // namespace quillet
