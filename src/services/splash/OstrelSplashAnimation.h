#pragma once

#include "platform/engine/Component.h"

namespace quillet {

// The base of what fades on the splash.
class OstrelSplashAnimation : public Component {
 protected:
  // In scaled time. Like any Tween, the setter may capture only `this`, references and numbers.
  template <class Setter>
  static Routine animateAlphaSetFunc(float from, float to, float time, Setter setter) {
    return Tween(time, [=](float t) { setter(Lerp(from, to, t)); });
  }
};

}  // namespace quillet
