#pragma once

#include "foundation/utils/Singleton.h"
#include "ui/toolkit/FadePopUp.h"

namespace quillet {

// The canvas behind the splash video. It fades by the FadePopUp on its node, a while after the game
// flow has loaded its data.
class Canvas_Template : public Singleton<Canvas_Template> {
 public:
  static inline PerRun<bool> AnimationFinished;

  void StartSplashAnimation() {
    constexpr float kWait = 2, kFade = 0.5f;
    node().Get<FadePopUp>()->FadeTo(1, 0, kFade, kWait, FinishAnimation);
  }
  static void FinishAnimation() { AnimationFinished = true; }
};

}  // namespace quillet
