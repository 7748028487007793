#pragma once

#include <vector>

#include "game/GameFlow/LoadingScreenManager_Template.h"

namespace quillet {

class FadePopUp;
class LocalizationText;
class ScreenStill;

// The game's loading screen. It stays up over the new scene, for a few seconds at most, while an
// interstitial is on its way and while the registered starters are at work.
class LoadingScreenManager : public LoadingScreenManager_Template {
 public:
  static inline PerRun<bool> InitialAdFinished;
  static inline PerRun<bool> InitInterstitial;  // show the start-up ad at the end of the next load
  static inline PerRun<bool> WaitingOthers;     // the scene is there, and the overlay is waiting
  static inline PerRun<float> TimeToWaitForInsterstitial{8.f};  // the ad layer's; not heeded here

  Ref<FadePopUp> myCG;
  Ref<Node> iconLoading;
  Ref<LocalizationText> loadingText;
  // Under the overlay's notice, and apart from its fade: the screen as it was when the scenes
  // changed, which stands until the new one is whole.
  Ref<ScreenStill> still;

  // The overlay is up, and has not begun to lift: what lies under it is not seen.
  static bool Covering();
  // The still of the screen as it was before the change stands over the new scene.
  static bool HoldsTheOldScreen();
  static bool WaitInterstitial() { return _waitInt; }
  static void SetWaitInterstitial(bool wait);

  // A starter runs at the end of every load, and calls the finisher when it is done.
  static void WaitForOthers_AddStarter(Action act);
  static void WaitForOthers_Finisher() { --*startersAtWork; }

 protected:
  void ShowLoadingVisuals() override;
  void BeforeStart() override;
  void AfterStart(Action Continua) override;

 private:
  Routine Spin();
  Routine AnimateText();
  void StopAnimations();
  static Routine WaitForOthers();
  Routine LetTheStillGo();
  static void ShowInitialAd();
  Routine Leave(Action Continua);

  static inline PerRun<bool> wasAd;
  static inline PerRun<bool> _waitInt;
  static inline PerRun<std::vector<Action>> WaitForOthers_Starter;
  static inline PerRun<int> startersAtWork;

  RoutineHandle spinLoading_;
  RoutineHandle textLoading_;
};

}  // namespace quillet
