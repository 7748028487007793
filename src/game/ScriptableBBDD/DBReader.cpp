/*
 * Answers questions about levels, puzzles and words from the per-language tables of the loaded
 * database. Level and puzzle queries meet in ReadLevel, which finds a row, splits it into words
 * and puts each into its dictionary spelling. Table lookups go through FindTable, which logs what
 * is missing and returns null, so callers need only test the pointer. The language has to be a
 * real code by then, so the queries that accept kSelectedLanguage pass it through Resolve first.
 */
#include "game/ScriptableBBDD/DBReader.h"

#include "DovrinLocalization/Localization.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/trace/Trace.h"
#include "game/ScriptableBBDD/ReorderDic.h"
#include "game/ScriptableBBDD/ScriptableBBDD.h"
#include "platform/engine/Service.h"
#include "platform/engine/Strings.h"
#include "platform/engine/Unicode.h"

namespace quillet {
namespace {

// How a query words each thing that can be missing: {0} is what was asked for, {1} the language.
struct Complaints {
  std::string_view noDatabase;
  std::string_view noTables;
  std::string_view noLanguage;
};

constexpr Complaints kLevelComplaints{
    "No hay BBDD al intentar sacar Parametros de Nivel {0}",
    "No hay Tabla de BBDD al intentar sacar Parametros de Nivel {0}",
    "No existe la tabla de Idioma: {1} Al intentar de sacar Parametros"};
constexpr Complaints kPuzzleComplaints{
    "No hay BBDD al intentar sacar Parametros de Puzzle {0}",
    "No hay Tabla de BBDD al intentar sacar Parametros de Puzzle {0}",
    "No existe la tabla de Idioma: {1} Al intentar de sacar Parametros de Puzzle"};
constexpr Complaints kWordComplaints{
    "No hay BBDD al intentar sacar Buscar Palabra Original {0}",
    "No hay Tabla al intentar sacar Buscar Palabra Original {0}",
    "Diccionario DICT_{1} No exite cuando buscamos Palabra Original {0}"};
constexpr Complaints kHiddenComplaints{
    "No hay BBDD al intentar buscar Hidden {0}",
    "No hay Tabla de DIC al intentar sacar Buscar Hidden: {0}",
    "No existe la tabla de Idioma: DIC_{1} Al intentar de Buscar Hidden: {0}"};

// The member pointer picks the kind of table, and the checks run from the database to the
// language, so the log names the first thing that is missing.
template <class Table, class Asked>
Table* FindTable(std::map<std::string, Table*> ScriptableBBDD::*kind, const std::string& lang,
                 const Asked& asked, const Complaints& complaints) {
  const auto missing = [&](std::string_view complaint) {
    // The text is picked at run time, hence fmt::runtime. Both arguments are passed each time,
    // though some texts use just one of them.
    Trace::LogError(fmt::format(fmt::runtime(complaint), asked, lang));
    return nullptr;
  };
  const ScriptableBBDD* database = BBDDManager::BBDD->get();
  if (!database) return missing(complaints.noDatabase);
  const auto& tables = database->*kind;
  if (tables.empty()) return missing(complaints.noTables);
  const auto table = tables.find(lang);
  if (table == tables.end()) return missing(complaints.noLanguage);
  return table->second;
}

DicTable_BBDD* Dictionary(const std::string& lang, const std::string& word,
                          const Complaints& complaints) {
  return FindTable(&ScriptableBBDD::Dictionaries_Table, lang, word, complaints);
}

// The result may refer to the argument itself, so it must not be kept longer than that.
const std::string& Resolve(const std::string& lang) {
  return lang == NO_DBREADER::kSelectedLanguage ? Localization::SelectedCode() : lang;
}

// The puzzle ID finds the row, while the level ID goes into the result and into the complaints
// about missing tables.
std::optional<LevelParameters> ReadLevel(int levelID, int puzzleID, const std::string& lang,
                                         const Complaints& complaints,
                                         void (*reportUnknownID)(const std::string&)) {
  auto* table = FindTable(&ScriptableBBDD::LevelWords_Table, lang, levelID, complaints);
  if (!table) return {};
  const Dic_LevelWords_Tuple* row = table->Find(puzzleID);
  if (!row) {
    reportUnknownID(fmt::format("La Tabla: {} de parametros no tiene el id {}", lang, puzzleID));
    return {};
  }
  std::vector<std::string> words = row->Split();
  // A single word means that the row did not come apart, so it is refused rather than played as a
  // level of one word.
  if (words.size() == 1) {
    Trace::LogError("LevelParameters: Split went wrong");
    return {};
  }
  // A word that the dictionary lacks stays as written, so it does not cost the player the level.
  NO_DBREADER::GetOriginalWords(words, lang);
  return LevelParameters({.ID = levelID}, {puzzleID, std::move(words)});
}

}  // namespace

std::optional<LevelParameters> NO_DBREADER::GetLevelParameters(int levelID) {
  const std::string& lang = Localization::SelectedCode();
  // The level order stands between the two IDs: if it puts puzzle 40 at level 12, row 40 is read
  // and the result carries ID 12.
  return ReadLevel(levelID, ReorderDic::GetPuzzle_ID(levelID, lang), lang, kLevelComplaints,
                   Trace::LogWarning);
}

std::optional<LevelParameters> NO_DBREADER::GetPuzzleParameters(int puzzleID,
                                                                const std::string& lang) {
  // An unknown ID is logged as an error here, but as a warning when a level is asked for.
  return ReadLevel(puzzleID, puzzleID, Resolve(lang), kPuzzleComplaints,
                   [](const std::string& text) { Trace::LogError(text); });
}

int NO_DBREADER::GetMaxLevel() { return ReorderDic::GetMaxLevel(Localization::SelectedCode()); }

bool NO_DBREADER::IsHidden(const std::string& word) {
  const int shortest = RemoteConfigManager::GamePlaySettings().HIDDEN_WORD_MIN_LENGTH;
  // With a minimum of 3, a word of two characters is turned down before the dictionary is touched,
  // so nothing is logged for it. cmp_less compares by value across signedness, so a negative
  // setting lets words of any length through.
  if (std::cmp_less(Unicode::Length(word), shortest)) return false;
  DicTable_BBDD* dictionary = Dictionary(Localization::SelectedCode(), word, kHiddenComplaints);
  return dictionary && dictionary->Find(word);
}

const std::vector<std::string>* NO_DBREADER::GetDescriptions(const std::string& word,
                                                             const std::string& lang) {
  DicTable_BBDD* dictionary = Dictionary(Resolve(lang), word, kWordComplaints);
  const DicTableWord* entry = dictionary ? dictionary->Find(word) : nullptr;
  // Points into the dictionary's own entry, so it is valid no longer than that entry is.
  return entry ? &entry->descriptions : nullptr;
}

std::string NO_DBREADER::GetOriginalWord(const std::string& word, const std::string& lang) {
  DicTable_BBDD* dictionary = Dictionary(lang, word, kWordComplaints);
  if (!dictionary) return word;
  if (const DicTableWord* entry = dictionary->Find(word)) return entry->word;
  Trace::LogErrorFormat("No se encuentra la palabra {} en el diccionario de {}", word, lang);
  return word;
}

void NO_DBREADER::GetOriginalWords(std::vector<std::string>& words, const std::string& lang) {
  for (std::string& word : words) word = GetOriginalWord(word, lang);
}

// Falls back on an empty catalogue that lives as long as the program, so the queries in the header
// need no null check. The service is looked up at each call, so one that is provided later is
// picked up.
const MapCatalogue& NO_DBREADER::Map() {
  static const MapCatalogue kEmpty;
  const MapCatalogue* provided = FindService<MapCatalogue>();
  return provided ? *provided : kEmpty;
}

}  // namespace quillet
