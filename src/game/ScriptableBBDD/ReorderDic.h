#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/PerRun.h"

namespace quillet {

// The level order: which puzzle each level of a language is. It comes from remote configuration, so
// levels can be reordered without a new build.
class ReorderDic {
 public:
  static constexpr char default_Lang[] = "EN";

  static int GetPuzzle_ID(int level_id, const std::string& lang);  // 0 when there is no such level
  static int GetMaxLevel(const std::string& lang);
  static void ForgetOrders() { dic_PuzzleID->clear(); }

 private:
  static const std::vector<int>& Order(const std::string& lang);
  static std::vector<int> GenerateLanguage(const std::string& lang);

  static inline PerRun<std::map<std::string, std::vector<int>>> dic_PuzzleID;
};

// The built-in order, for the languages that have no remote one.
struct StaticLevelsManager {
  static const std::vector<int>& GetLevelList(const std::string& lang);
};

}  // namespace quillet
