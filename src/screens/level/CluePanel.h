#pragma once

#include "platform/engine/Node.h"

namespace quillet {

class UIGridPanelController;

// Both forms of the wand's clue. Without a grid, only the full panel can show.
Node& BuildCluePanel(Node& parent, UIGridPanelController* grid);

}  // namespace quillet
