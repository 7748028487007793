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

  // These take the level off the list, which is refilled when empty. Without levels they answer 1.
  int GetRandomID();
  // From `minAprox` to `maxRange` levels away, or else as nearly so as the list allows.
  int GetRandomID_Nearby(int levelID, int maxRange, int minAprox);

 private:
  void RecreateList();
  int TakeOneOf(const std::vector<int>& levels);
};

// The replay levels of each language, kept in the profile.
struct EndGameLevelList {
  std::vector<SingleEndgameList> dicLevel;
  QUILLET_RECORD(EndGameLevelList, (), dicLevel);

  int GetRandomID(int maxLevels, const std::string& lang);
  int GetRandomID_Nearby(int maxLevels, const std::string& lang, int levelID, int maxRange,
                         int minAprox);

 private:
  // The language's list, which starts afresh when its number of levels has changed.
  SingleEndgameList& AddLanguage(int maxLevels, const std::string& lang);
};

}  // namespace quillet
