#pragma once

#include "foundation/utils/Orientation.h"
#include "foundation/utils/Singleton.h"
#include "platform/engine/Screen.h"

namespace quillet {

// Watches the size of the screen, decides the game's orientation and announces changes of either.
// Only the first watcher speaks.
class ResolutionChecker : public SingleInstance<ResolutionChecker> {
 public:
  static inline PerRun<Orientation> ScreenOrientation;
  static inline PerRun<Signal<>> OnScreenResolutionChanged;
  // Before and after the canvases are laid out anew.
  static inline PerRun<Signal<Orientation>> OnOrientationChanged;
  static inline PerRun<Signal<Orientation>> OnAfterScreenModeChanged;

  bool AvoidFirstCheck = false;

  // `fixed` is the orientation to keep on a device that does not turn its screen.
  static void InitializeResChecker(Orientation fixed);
  static bool DeviceAutoRotationIsOn();
  static void UnlockScreenRotation();
  static void LockScreenRotation();

  void Fire();
  void UpdateScreenMode();
  void OnCreated() override;
  void OnEnabled() override { seen_ = Screen::Size(); }
  void Update() override;
  // The screen's size changes only with the window, between frames.
  double IdleSeconds() const override { return Screen::Size() == seen_ ? Time::kForever : 0; }

 private:
  Vec2 seen_;
};

}  // namespace quillet
