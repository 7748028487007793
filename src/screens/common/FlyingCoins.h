#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"

namespace quillet {

// The emitters "coins", on a canvas above the popups, and "exp", the win card's stars, among them.
Node& BuildFlyingCoins(Node& parent);

// Coins fly to their counter in the header's right corner across first, then up. While this is
// enabled, on the wheel, they rise first in landscape and come round above the wheel, which stands
// under that corner: going across, they flew over its letters.
class CoinsRoundTheWheel : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace quillet
