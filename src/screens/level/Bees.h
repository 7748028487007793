/*
 * Sets up a level's bees within the nodes of its LevelFrame.
 */
#pragma once

#include "screens/level/LevelFrame.h"

namespace quillet {

void BuildBees(const LevelFrame& frame);

}  // namespace quillet
