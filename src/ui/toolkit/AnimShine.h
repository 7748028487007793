#pragma once

#include "ui/toolkit/ShineAnimation.h"

namespace quillet {

// Sweeps a shine across an image again and again, with a pause before each sweep. Without an image
// of its own it takes the one on its node.
class AnimShine : public Component {
 public:
  float CicleDelay = 0;
  ShineAnimation animParam;

  void OnEnabled() override;
  void OnDisabled() override { StopAllRoutines(); }

 private:
  Routine Shine();
};

}  // namespace quillet
