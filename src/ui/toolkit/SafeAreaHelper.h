#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/PerRun.h"

namespace quillet {

// Sits on a canvas, and keeps a child clear of the screen's notches and corners. The oldest living
// helper watches the screen for all of them, so it must be on a canvas that stays active.
class SafeAreaHelper : public Component {
 public:
  enum class SimDevice { None, iPhoneX };

  static inline PerRun<SimDevice> Sim;  // a notch to pretend, on a host that is not mobile
  static inline PerRun<Signal<>> onOrientationChange;
  static inline PerRun<Signal<>> onResolutionChange;

  Ref<Node> safeAreaTransform;  // the child named "SafeArea" when unset
  // Optional; each is made to fill the unsafe edge.
  Ref<Node> TopSafeZoneRT, BottomSafeZoneRT, LeftSafeZoneRT, RightSafeZoneRT;

  static Rect GetSafeArea();  // in pixels
  static bool IsSafeArea();
  static bool IsBottomSafeArea();
  static bool IsTopSafeArea();
  static bool IsLeftSafeArea();
  static bool IsRightSafeArea();
  static bool isLandscape();  // as of the last change seen
  static Vec2 GetCanvasSize();
  static Vec2 GetSafeAreaSize();

  void ApplySafeArea();

  void OnCreated() override;
  void OnEnabled() override { ApplySafeArea(); }
  void Update() override;
  double IdleSeconds() const override;
  void OnDestroyed() override;
};

}  // namespace quillet
