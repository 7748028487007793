#pragma once

#include "screens/level/LevelFrame.h"

namespace quillet {

enum class BoardForm { kGrid, kWordList };

// The level's words, with what plays around them: flying letters, praise and the wand's clue.
void BuildBoard(const LevelFrame& frame, BoardForm form = BoardForm::kGrid);

}  // namespace quillet
