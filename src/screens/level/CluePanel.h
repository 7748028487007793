#pragma once

#include <vector>

#include "platform/engine/Node.h"
#include "screens/level/LevelFrame.h"

namespace quillet {

class UIGridPanelController;
class UILetter;

// Both forms of the wand's clue, over the level's effects. Without a grid, only the full panel can
// show; the bubble keeps to the board and the free space round it.
Node& BuildCluePanel(const LevelFrame& frame, UIGridPanelController* grid);

// The grid's cells of the words that are still to be found, which the bubble hides last.
std::vector<const UILetter*> CellsToFind(const UIGridPanelController& grid);

}  // namespace quillet
