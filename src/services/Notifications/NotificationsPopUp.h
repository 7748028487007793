#pragma once

#include <string>

#include "platform/engine/PerRun.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace quillet {

class FadePopUp;
class Text;

// Hands out the reward of a notification: free coins, or the daily gift.
class NotificationsPopUp : public AdvancedPopUp {
 public:
  static constexpr char kName[] = "NotificationsPopUp";
  static constexpr char kDailyGift[] = "dailyGift";
  static inline PerRun<std::string> TYPE{"coins"};

  Ref<FadePopUp> _fadePopUp;
  Ref<Text> titleText, rewardText;
  Ref<Node> coinTransform;  // where the coins fly from

  void InitializePopUp() override;
  void InitData(const std::string& title, int reward);
  void ClaimReward();
  void ClosePopUp() override;
  bool Clickable() const { return _Clickable; }

 private:
  int _reward = 0;
  bool _Clickable = false;
};

}  // namespace quillet
