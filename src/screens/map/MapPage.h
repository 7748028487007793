#pragma once

#include "platform/engine/Node.h"

namespace quillet {

class TileCanvas;

inline constexpr int kTilesPerPage = 5;

// On a page that is turned, the path runs sideways in landscape; on one that scrolls, always down.
TileCanvas& BuildMapPage(Node& parent, int page, bool landscape, Axis path);

}  // namespace quillet
