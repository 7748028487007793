#pragma once
#include "screens/level/Board.h"

namespace quillet {

class Node;

// The scene "Game": the controller, and everything that fills the level's frame.
void BuildLevelScene(Node& scene, BoardForm form = BoardForm::kGrid);

}  // namespace quillet
