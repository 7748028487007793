/*
 * Picks the ad unit and the reload delays for each reward type from the remote settings, and keeps
 * the count of rewards seen in the player's profile.
 */
#include "Ads/Modules/Rewardeds/SmartRewardedVideoConfig.h"

#include "Ads/AdManager.h"
#include "Ads/Modules/Interstitial/Ad_Video_Interstitial.h"
#include "Ads/Modules/Rewardeds/Ad_Video_Rewarded.h"
#include "foundation/persistence/Profile.h"

namespace quillet {

using Config = SmartRewardedVideoConfig;

const OstrelAds::Modules::SmartRewardedVideoRCSettings& Config::RCSettings() {
  return AdManager::adsRCSettings().SmartVideoRewarded();
}

Ad_Video* Config::UnitOf(RewardType type) {
  if (type == RewardType::Normal) return AdManager::GetDefaultRewarded();
  if (type == RewardType::HiTier) return AdManager::GetRewarded("RewardedHiTier");
  return AdManager::GetInterstitial(AdManager::VIDEO_INTERSTITIAL_adsCheck);
}

int Config::Cooldown(RewardType type) {
  const auto& remote = RCSettings();
  // The array follows the order of RewardType: EaseIn, Normal, HiTier. Reordering the enum without
  // these lists would hand a type another's delay.
  const int byType[] = {remote.easeInCooldown, remote.normalCooldown, remote.hiTierCooldown};
  return remote.preload ? byType[static_cast<int>(type)] : 0;
}

int Config::FailCooldown(RewardType type) {
  const auto& remote = RCSettings();
  const int byType[] = {remote.easeInFailCooldown, remote.normalFailCooldown,
                        remote.hiTierFailCooldown};
  return remote.preload ? byType[static_cast<int>(type)] : 0;
}

// Without a profile the count is 0, so the ease-in period holds for any positive length.
int Config::AmountOfRewardedsSeen() {
  return Profile::instance() ? Profile::instance()->amountOfRewardedsSeen : 0;
}

// Needs a profile to exist, unlike the getter above.
void Config::CountRewarded() { ++Profile::instance()->amountOfRewardedsSeen; }

}  // namespace quillet
