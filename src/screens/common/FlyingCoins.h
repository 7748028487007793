#pragma once

#include "platform/engine/Node.h"

namespace quillet {

// The emitters "coins" and "exp", on a canvas above the popups.
Node& BuildFlyingCoins(Node& parent);

}  // namespace quillet
