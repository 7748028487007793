#include "game/ScriptableBBDD/Tables.h"

#include "foundation/trace/Trace.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Strings.h"

namespace quillet {
namespace {

// Takes what comes before the separator off the text, and the separator with it.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view piece = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(piece.size() + 1, text.size()));
  return piece;
}

}  // namespace

void LanguageTable::ReadFile(
    const std::function<bool(std::string_view key, std::string_view value)>& addRow) {
  const std::string path = std::exchange(File, {});
  if (path.empty()) return;
  const std::optional<std::string> text = Resources::ReadFile(path);
  if (!text) return Trace::LogErrorFormat("BBDD: {} is missing", path);

  std::string_view rest = *text;
  for (int number = 1; !rest.empty(); ++number) {
    std::string_view line = TakeUntil(rest, '\n');
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) continue;
    const std::string_view key = TakeUntil(line, '\t');
    if (line.find('\t') != line.npos || !addRow(key, line)) {
      Trace::LogErrorFormat("BBDD: {}:{}: malformed row", path, number);
    }
  }
}

const DicTableWord* DicTable_BBDD::Find(std::string_view word) {
  if (index_.empty()) Index();
  const auto found = index_.find(word);
  return found == index_.end() ? nullptr : found->second;
}

void DicTable_BBDD::Index() {
  ReadFile([this](std::string_view word, std::string_view clue) {
    if (word.empty() || word.find(' ') != word.npos) return false;
    DicTableWord& row = words.emplace_back(std::string(word));
    if (!clue.empty()) row.descriptions.emplace_back(clue);
    return true;
  });
  index_.reserve(words.size());
  for (const DicTableWord& row : words) index_.emplace(row.word, &row);
}

const Dic_LevelWords_Tuple* LevelWordsTable_BBDD::Find(int puzzleID) {
  if (Words.empty()) Index();
  const auto found = Words.find(puzzleID);
  return found == Words.end() ? nullptr : found->second;
}

void LevelWordsTable_BBDD::Index() {
  ReadFile([this](std::string_view key, std::string_view words) {
    const std::optional<int> id = Strings::ParseInt(key);
    if (!id || words.empty()) return false;
    listWords.push_back({*id, std::string(words)});
    return true;
  });
  for (const Dic_LevelWords_Tuple& row : listWords) {
    if (Words.emplace(row.ID_LEVELPARAMETERS, &row).second) continue;
    Trace::LogErrorFormat("La Tabla: {} en Lenguaje {} contiene un ID de puzzle repetido: {}",
                          Table_Name, Language, row.ID_LEVELPARAMETERS);
  }
}

void QuestTable_BBDD::Index() {
  for (const BBDDQuest& quest : Quests_list) Quests.emplace(quest.ID, quest);
}

}  // namespace quillet
