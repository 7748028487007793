#pragma once

#include <map>
#include <memory>
#include <variant>

#include "game/ScriptableBBDD/Tables.h"
#include "platform/engine/PerRun.h"

namespace quillet {

// The level database: a dictionary and a table of puzzles for each language. A table's name tells
// its kind. Of two tables of one kind and language, the first counts. Ask it through DBReader.
class ScriptableBBDD {
 public:
  using Table = std::variant<DicTable_BBDD, LevelWordsTable_BBDD, QuestTable_BBDD, ParamTable_BBDD>;

  int64_t ModifiedBBDD_Time = 0;
  std::vector<Table> Tables;

  // By language code.
  std::map<std::string, DicTable_BBDD*> Dictionaries_Table;
  std::map<std::string, LevelWordsTable_BBDD*> LevelWords_Table;
  QuestTable_BBDD* Quests_Table = nullptr;

  void ReadJson(const Json& json);
  void Initialize();  // sorts the tables into the three above

 private:
  template <class Kind>
  bool ReadTableAs(const Json& json);
};

struct BBDDManager {
  static constexpr char prefsPathFromResources[] = "BBDD/BBDD";
  static inline PerRun<std::shared_ptr<ScriptableBBDD>> BBDD;  // null until it has loaded

  static void Use(std::shared_ptr<ScriptableBBDD> record);
};

}  // namespace quillet
