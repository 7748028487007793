/*
 * Takes a press from the offer to the payout. DoReward shows a loaded video at once; otherwise it
 * starts the loader, and either a finished load or the end of the wait leads to ShowVideo. The
 * reward notice goes to Pay, which hands the coins to the chest, and the closing notice asks for
 * the next video. timeoutCor marks a running wait and showingVideo_ a running video, and either
 * one makes further presses do nothing.
 */
#include "meta/rewards/AdButton.h"

#include "Ads/Core/AdManager_Template.h"
#include "Ads/Modules/Rewardeds/SmartRewardedVideo.h"
#include "DovrinLocalization/Localization.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/device/Toast.h"
#include "game/level/GameController.h"
#include "meta/rewards/ChestPopUp.h"
#include "meta/rewards/CurrencyAdsPopUp.h"
#include "meta/rewards/VideoNotices.h"
#include "platform/ui/Text.h"
#include "services/Analytics/Analytics.h"

namespace quillet {
namespace {

using Video = SmartRewardedVideo;
using RewardType = Video::RewardType;

constexpr int kFirstLevel = 3;
constexpr float kSpinnerDegreesPerSecond = 50;

bool IsOffered() {
  const int behaviour = RemoteConfigManager::GamePlaySettings().NO_COINS_BEHAVIOUR_2;
  return (behaviour == 2 || behaviour == 4) && CurrentLevelID() >= kFirstLevel;
}

void SayNoVideo() { Toast::ShowToast(Localization::Translate("<NOINTERNET>")); }

int AmountFor(RewardType type) {
  return type == RewardType::HiTier ? AdButton::RewardedAmount_HiTier()
                                    : AdButton::RewardedAmount_Normal();
}

}  // namespace

int AdButton::RewardedAmount_Normal() {
  return RemoteConfigManager::GamePlaySettings().COINS_REWARDED_STORE;
}

int AdButton::RewardedAmount_HiTier() {
  return RemoteConfigManager::GamePlaySettings().COINS_REWARDED_STORE_HITIER;
}

void AdButton::OnEnabled() {
  WriteAmount();
  if (!AdManager_Template::Initialized()) return;
  MainPanel->SetActive(ForceActive || IsOffered());
  if (!MainPanel->ActiveSelf()) return;

  ShowTier(false);
  // The tier signs stay off until the game is initialized, and only then follow the selected tier.
  const Until playing([]() -> bool { return GameController::Initialized; });
  StartRoutine(After(playing, [this] { ShowSelectedTier(); }));
  CoinsText->SetColor(ImageDictionary::GetColor(RewardData::COINS_CURR_KEY));
  if (const auto* coins = ImageDic.Find(RewardData::COINS_CURR_KEY))
    RewardsImage->SetSprite(*coins);
  FollowLoads();
}

void AdButton::OnDisabled() {
  showingVideo_ = false;
  CloseLoader();
}

void AdButton::WriteAmount() {
  CoinsText->SetText((NoPlus ? "" : "+") + std::to_string(AmountFor(Video::SelectedType())));
}

void AdButton::ShowTier(bool hiTier) {
  for (Node* sign : hiTierGos) sign->SetActive(hiTier);
}

void AdButton::ShowSelectedTier() {
  ShowTier(Video::SelectedType() == RewardType::HiTier);
  WriteAmount();
}

void AdButton::FollowLoads() {
  // OnEnabled and DoReward both come here, so the old listeners go first, or a notice would be
  // heard twice. The new ones are in place before LoadAd, in case it answers within the call.
  StopHearingVideos(this);
  Video::OnHiTierLoaded->Add(this, &AdButton::ShowSelectedTier);
  Video::OnStoppedLoading->Add(this, [this](bool loaded, RewardType) { OnStoppedLoading(loaded); });
  Video::LoadAd();
}

void AdButton::OnStoppedLoading(bool loaded) {
  if (!loaded) {
    SayNoVideo();
    CloseLoader();
  } else if (timeoutCor && Video::isLoaded()) {
    ShowVideo();
  }
}

void AdButton::DoReward() {
  if (showingVideo_ || timeoutCor) return;
  if (Video::isLoaded()) return ShowVideo();
  Loader->SetActive(true);
  // Set before FollowLoads, because OnStoppedLoading shows a video only while this handle is held.
  timeoutCor = StartRoutine(WaitForVideo());
  FollowLoads();
}

Routine AdButton::WaitForVideo() {
  co_await Tween(kVideoWaitSeconds, [this](float progress) {
    // As progress runs from 0 to 1, the angle is the seconds passed times 50: 100 degrees after 2
    // seconds, however long the wait is.
    iconLoading->SetRotation(progress * kVideoWaitSeconds * kSpinnerDegreesPerSecond);
  });
  co_await NextFrame();
  // Tried even if no load was reported; when Show refuses, ShowVideo tells the player.
  ShowVideo();
}

void AdButton::CloseLoader() {
  StopHearingVideos(this);
  timeoutCor.Stop();
  Loader->SetActive(false);
}

// The loader closes first, so that nothing of the wait is left to end the listening for the reward.
void AdButton::ShowVideo() {
  CloseLoader();
  // The amount follows the type named in the notice, not the tier selected by then.
  Video::OnRewarded->Add(this,
                         [this](RewardType type, const AdMetadata&) { Pay(AmountFor(type)); });
  Video::OnClosed->Add(this, &AdButton::OnVideoClosed);
  showingVideo_ = Video::Show();
  if (showingVideo_) return;
  StopHearingVideos(this);
  SayNoVideo();
}

void AdButton::OnVideoClosed() {
  showingVideo_ = false;
  StopHearingVideos(this);
  Video::LoadAd();
}

void AdButton::Pay(int coins) {
  // A second reward notice from the same video must not pay again. The closing listener stays, for
  // OnVideoClosed.
  Video::OnRewarded->RemoveAll(this);
  Analytics::FireTotalRewaredViewed(CurrencyAdsPopUp::HINT, CurrentLevelID());
  Analytics::FireRewaredViewed(CurrencyAdsPopUp::HINT, CurrentLevelID());
  ChestPopUp::OnClose->Add(this, [this] {
    // Heard once, so that chests opened later from elsewhere do not reach this button.
    ChestPopUp::OnClose->RemoveAll(this);
    ShowSelectedTier();
  });
  ChestPopUp::SetChest_Normal({RewardData::GetCoinsRewards(coins)}, {.instant = true});
}

}  // namespace quillet
