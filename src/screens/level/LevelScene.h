#pragma once
#include "screens/level/Board.h"

namespace quillet {

class GameController;
class Node;

// The scene "Game": the controller, and everything that fills the level's frame.
void BuildLevelScene(Node& scene, BoardForm form = BoardForm::kGrid);
// The same, around a controller that the scene already has.
void FillLevelScene(Node& scene, GameController& controller, BoardForm form);

}  // namespace quillet
