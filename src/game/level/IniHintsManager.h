#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/PerRun.h"

namespace quillet {

// Which levels start with some first letters shown for free, and how many.
class IniHintsManager {
 public:
  // The level numbers. They are read once a run.
  static const std::vector<int>& GetLangList(const std::string& lang);
  static int GetAmountOfInitHints(int levelID, int amountOfWords);

 private:
  static inline PerRun<std::map<std::string, std::vector<int>>> _initial_Hints_Dic;
};

}  // namespace quillet
