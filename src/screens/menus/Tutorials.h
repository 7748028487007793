#pragma once

namespace quillet {

class Node;
struct LevelFrame;

// The level's tutorials and their manager. Build the wheel first.
void BuildTutorials(Node& scene, const LevelFrame& frame);

}  // namespace quillet
