#pragma once

#include <string>

#include "foundation/RemoteConfig/RemoteAmount.h"
#include "foundation/RemoteConfig/RemoteConfigModel.h"

namespace quillet {

// The schedule of the daily gifts.
struct DailyGiftData : RemoteConfigModel {
  static constexpr std::string_view RC_KEY = "DAILYGIFT_DATA_23";
  std::string_view key() const override { return RC_KEY; }

  static constexpr size_t kMostGifts = 100;

  int autoPickTime = 0;  // seconds until the open popup takes the gift itself; below 0: never
  RemoteRewardText<kMostGifts> dailyGifts;  // a reward text for each day
  int resetOnFail = 0;                      // above 0: the popup shows its warning
  int resetOnFinish = 0;     // 1: the first day follows the last; otherwise the last repeats
  int startReclaimable = 0;  // 1: a new player can take the first gift at once
  std::string resetTime;
  QUILLET_RECORD(DailyGiftData, (), autoPickTime, dailyGifts, resetOnFail, resetOnFinish,
                 startReclaimable, resetTime);
};

}  // namespace quillet
