#pragma once

namespace quillet {

class Node;

// The scene "Game": the controller, and everything that fills the level's frame.
void BuildLevelScene(Node& scene);

}  // namespace quillet
