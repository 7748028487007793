#pragma once

#include "screens/level/LevelFrame.h"

namespace quillet {

// The five buttons around the wheel, each named after its hint.
void BuildHintButtons(const LevelFrame& frame);

}  // namespace quillet
