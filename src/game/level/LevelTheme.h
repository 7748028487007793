#pragma once

#include "platform/engine/Color.h"

namespace quillet {

// The four colours that the present background gives to the puzzle.
struct LevelTheme {
  static LevelTheme Current();

  Color tile;
  Color emptyCell;
  Color markedText;
  Color unmarkedText;
};

}  // namespace quillet
