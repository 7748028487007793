#pragma once

#include <vector>

#include "meta/rewards/RewardData.h"

namespace quillet {

struct DailyGift_Template {
  std::vector<RewardData> Rewards;
};

// One day of the schedule.
struct DailyGift : DailyGift_Template {};

}  // namespace quillet
