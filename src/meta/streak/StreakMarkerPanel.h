#pragma once

#include "meta/streak/StreakLadder.h"

namespace quillet {

// The streak's ladder in the win popup. A subscriber, who is always on top, is given no tips.
class StreakMarkerPanel : public StreakLadder {
 public:
  void Initialize(Action onFinish = {}, bool givePlayerStreakReward = false, float delay = 0);

 private:
  bool ShowsTips() const override;
  Routine Play(Action onFinish, float delay);
};

}  // namespace quillet
