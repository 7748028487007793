#pragma once

#include "Ads/Core/Ad_Video.h"
#include "Ads/ReturnPanel.h"
#include "platform/engine/PerRun.h"

namespace quillet {

// The ad for a player who comes back to a level after a long enough time away. A spinner covers
// the level for the few seconds that the ad is given to load.
class AppMaximizedPausePanel : public ReturnPanel {
 public:
  Ref<Node> PausePanel;
  Ref<Node> iconLoading;

  void LaunchMaximizedAppAd();

  void OnStart() override { KeepLoaded(); }
  void OnFocus(bool focused) override;
  void OnDisabled() override { StopAllRoutines(); }

 private:
  Routine LoadAndShow();
  Routine Spin();
  Ad_Video* Unit() const;
  bool isLoaded() const { return Unit() && Unit()->isLoaded(); }
  void LoadAd();
  void KeepLoaded();
  bool LaunchAd();
  static void FireEvent(bool shown);

  static inline PerRun<bool> failedOnce;  // a wait has found no ad

  bool canAppOpenPause = false;
  Ref<Ad_Video> intInstance;  // the interstitial that the last check chose
  RoutineHandle LoadCor;
  RoutineHandle spinCor;
};

}  // namespace quillet
