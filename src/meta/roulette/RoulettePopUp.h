#pragma once

#include "platform/engine/PerRun.h"
#include "platform/engine/Routine.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace quillet {

class Animator;
class CanvasGroup;
class FadePopUp;
class RewardPanel;
class Roulette;
struct RewardData;
struct Roulette_Loot;

// One spin of the prize wheel: the spin, the choice between the prize and more of it for a video,
// and the chest, whose closing closes this too.
class RoulettePopUp : public AdvancedPopUp {
 public:
  // For an opener to set. Both last for one opening.
  static inline PerRun<Action> DoOnClose;
  static inline PerRun<bool> ComeFromNotification;

  Ref<Roulette> _roulette;
  Ref<quillet::RewardPanel> RewardPanel;
  Ref<FadePopUp> _fadePopUp;
  Ref<Animator> MainAnimator;  // with the booleans "Open", "Spin", "SpinButton" and "RewardPanel"

  void InitializePopUp() override;
  void Spin();
  void ClosePopUp() override;
  bool Clickable() const { return _Clickable; }  // whether it may close
  bool ArrivesOnDimmer() const {
    return onDimmer_;
  }  // its own is up at once, and only the wheel fades in
  bool ArrivesWhole() const { return underTheLastCard_; }  // and only grows in
  void OnEnabled() override {
    _Clickable = false;
    onDimmer_ = underTheLastCard_ = hiddenForVideo_ = false;
  }
  void OnFocus(bool focused) override;

 private:
  static bool ReportsVideos();
  void ShowRewardButtons(float landing, const Roulette_Loot& prize, int rouletteID);
  void AfterRewardPanel(const RewardData& prize, bool WasRewaded);
  void ClaimReward(RewardData data, bool WasRewarded);
  void ShowTheChoice(bool shown);
  void FinishClosing();

  bool _Clickable = false;
  bool maySpin_ = false;
  bool onDimmer_ = false;
  bool underTheLastCard_ = false;  // the still of the rank's card lifts off it
  bool hiddenForVideo_ = false;    // the choice has gone under a video
  int lastRouletteID = 0;
};

}  // namespace quillet
