#pragma once

#include "Ads/Modules/Rewardeds/SmartRewardedVideo.h"
#include "Ads/Modules/Rewardeds/SmartRewardedVideoRCSettings.h"

namespace quillet {

// Where SmartRewardedVideo gets its units and its numbers.
struct SmartRewardedVideoConfig {
  using RewardType = SmartRewardedVideo::RewardType;

  static const OstrelAds::Modules::SmartRewardedVideoRCSettings& RCSettings();
  static Ad_Video* UnitOf(RewardType type);

  // Seconds before a reload. 0 is no reload, which is all there is while preloading is off.
  static int Cooldown(RewardType type);
  static int FailCooldown(RewardType type);

  static int AmountOfRewardedsSeen();  // over all runs
  static void CountRewarded();
  static bool IsEasyIn() {
    return AmountOfRewardedsSeen() < RCSettings().easeInPeriodRewardedAmount;
  }
};

}  // namespace quillet
