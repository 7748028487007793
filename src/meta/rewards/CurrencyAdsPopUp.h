#pragma once

#include <string>

#include "platform/engine/PerRun.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace quillet {

class RewardPanel;
class Template_Animation_UIPanel;
class Text;

// Offers coins for a video, to a player who is short of them or is leaving the shop.
class CurrencyAdsPopUp : public AdvancedPopUp {
 public:
  static constexpr char kName[] = "CurrencyAds";
  static constexpr char MARKET[] = "NoCoinPopup_Tienda";
  static constexpr char HINT[] = "NoCoinPopUp_Hint";
  static inline PerRun<std::string> TYPE;  // who opened it: one of those two

  Ref<Template_Animation_UIPanel> AnimPanel;
  Ref<Text> TitleText;
  Ref<RewardPanel> rewardPanel;

  static void Open(std::string type);

  void InitializePopUp() override;
  void ClosePopUp() override;

 private:
  void OnAnswer(int amount, bool watched);

  bool closing_ = false;
};

}  // namespace quillet
