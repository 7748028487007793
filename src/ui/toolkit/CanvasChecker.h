#pragma once

#include "platform/engine/Node.h"

namespace quillet {

// When enabled, narrows a rectangle that is relatively wider than the screen to the screen's shape.
class CanvasChecker : public Component {
 public:
  Ref<Node> myRT;  // its own node when unset

  void OnEnabled() override;
};

}  // namespace quillet
