#pragma once

#include <string>
#include <vector>

#include "platform/engine/Record.h"

namespace quillet {

// The levels of one language that are still to be replayed after the last one.
struct SingleEndgameList {
  std::string Language;  // its code
  int MaxLevels = 0;     // the language's level count when the list was made
  std::vector<int> LevelsAvalaible;
  QUILLET_RECORD(SingleEndgameList, (), Language, MaxLevels, LevelsAvalaible);
};

// The replay levels of each language, kept in the profile.
struct EndGameLevelList {
  std::vector<SingleEndgameList> dicLevel;
  QUILLET_RECORD(EndGameLevelList, (), dicLevel);
};

}  // namespace quillet
