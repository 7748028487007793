#pragma once

#include "meta/rewards/RewardSlateView.h"

namespace quillet {

// A reward that comes out of the chest. It stays unseen until it is activated.
class PopUpReward_Slate : public RewardSlateView {
 public:
  Ref<Node> NormalReward;
  Ref<Node> MoneyReward;  // coins may have a look of their own
  Ref<Text> myMoneyAmountText;

  void Initialize(const RewardData* data, bool ActivateNow);  // null hides the slate
  void ActivateSlate(bool VideoAd_watched);

 private:
  void WriteAmount(bool VideoAd_watched);
};

}  // namespace quillet
