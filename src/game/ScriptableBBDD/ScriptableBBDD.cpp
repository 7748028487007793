/*
 * Loads the level database from JSON and makes its tables reachable by language. ReadJson has to
 * fill Tables before BBDDManager::Use publishes the record and has Initialize build the lookups.
 * Those lookups hold pointers into Tables, so no table may be added or removed once Initialize has
 * run.
 */
#include "game/ScriptableBBDD/ScriptableBBDD.h"

#include "foundation/trace/Trace.h"
#include "platform/engine/Strings.h"

namespace quillet {

template <class Kind>
bool ScriptableBBDD::ReadTableAs(const Json& json) {
  // With Language "EN", "DICT_%L%" becomes "DICT_EN"; a kind without the mark is compared by its
  // plain name.
  const std::string name = Strings::Replace(Kind::kName, "%L%", json["Language"].AsString());
  if (json["Table_Name"].AsString() != name) return false;
  FromJson(json, std::get<Kind>(Tables.emplace_back(std::in_place_type<Kind>)));
  return true;
}

void ScriptableBBDD::ReadJson(const Json& json) {
  ModifiedBBDD_Time = json["ModifiedBBDD_Time"].AsInt();
  for (const Json& table : json["Tables"].Items()) {
    const bool known = ReadTableAs<DicTable_BBDD>(table) ||
                       ReadTableAs<LevelWordsTable_BBDD>(table) ||
                       ReadTableAs<QuestTable_BBDD>(table) || ReadTableAs<ParamTable_BBDD>(table);
    if (!known) Trace::LogErrorFormat("BBDD: unknown table {}", table["Table_Name"].AsString());
  }
}

void ScriptableBBDD::Initialize() {
  for (Table& table : Tables) {
    if (auto* dictionary = std::get_if<DicTable_BBDD>(&table)) {
      // emplace leaves an existing entry alone, which is what makes the first table of a language
      // count.
      Dictionaries_Table.emplace(dictionary->Language, dictionary);
    } else if (auto* puzzles = std::get_if<LevelWordsTable_BBDD>(&table)) {
      LevelWords_Table.emplace(puzzles->Language, puzzles);
    } else if (auto* quests = std::get_if<QuestTable_BBDD>(&table); quests && !Quests_Table) {
      Quests_Table = quests;
      quests->Index();
    }
  }
}

void BBDDManager::Use(std::shared_ptr<ScriptableBBDD> record) {
  BBDD = record;
  if (!record) return;
  record->Initialize();
  Trace::LogFormat("BBDD INIT: Amount of Tables: {}", record->Tables.size());
}

}  // namespace quillet
