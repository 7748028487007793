#pragma once

#include "meta/rewards/RewardSlateView.h"

namespace quillet {

// One reward of a day in the daily gift's list. It spells a booster's time out.
class DailyReward_Slate : public RewardSlateView {
 public:
  void Initialize(const RewardData& data);
  void ActivateSlate(bool VideoAd_watched);

 private:
  std::string BoosterText() const;
};

}  // namespace quillet
