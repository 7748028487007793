#pragma once

#include "platform/engine/Node.h"

namespace quillet {

class UIGridPanelController;

// Both forms of the wand's clue. Without a grid, only the full panel can show; the bubble keeps to
// the board.
Node& BuildCluePanel(Node& parent, Node& board, UIGridPanelController* grid);

}  // namespace quillet
