#pragma once

#include "platform/desktop/HostOverlay.h"

namespace quillet {

// The desktop's toast and dialog, in the game's own style.
HostOverlay::Looks HostLooks();

}  // namespace quillet
