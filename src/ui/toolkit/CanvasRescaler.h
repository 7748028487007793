#pragma once

#include "platform/engine/Component.h"

namespace quillet {

// When enabled, scales a canvas of constant pixel size so that one side of the screen measures what
// it would on a screen of 1080 by 1920.
class CanvasRescaler : public Component {
 public:
  bool isVertical = false;  // measure the height, not the width

  void OnEnabled() override;
};

}  // namespace quillet
