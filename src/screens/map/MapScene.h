#pragma once

#include "platform/engine/Node.h"

namespace quillet {

// The two forms of the scene "LevelsMenu". Both have as many pages as the level database's tiles
// need.
void BuildPagedMapScene(Node& scene);
void BuildFreeScrollMapScene(Node& scene);

}  // namespace quillet
