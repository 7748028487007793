#pragma once

#include "platform/engine/Record.h"

namespace quillet::OstrelAds::Modules {

// Which source a rewarded video comes from, and the seconds before each is loaded again.
struct SmartRewardedVideoRCSettings {
  bool rewardedHiTierActive = false;
  bool hiTierHasPriorityOverEaseIn = true;
  bool preload = true;
  int easeInPeriodRewardedAmount = 10;  // how many rewards the ease-in period lasts
  int hiTierFailCooldown = 30;
  int easeInFailCooldown = 30;
  int normalFailCooldown = 30;
  int normalCooldown = 1;
  int easeInCooldown = 1;
  int hiTierCooldown = 1;
  QUILLET_RECORD(SmartRewardedVideoRCSettings, (), rewardedHiTierActive,
                 hiTierHasPriorityOverEaseIn, preload, easeInPeriodRewardedAmount,
                 hiTierFailCooldown, easeInFailCooldown, normalFailCooldown, normalCooldown,
                 easeInCooldown, hiTierCooldown);
};

}  // namespace quillet::OstrelAds::Modules
