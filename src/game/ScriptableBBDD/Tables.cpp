/*
 * Reads the rows of a language's file on the first lookup and indexes them by word or puzzle id.
 * Find calls Index while its index is empty; Index has ReadFile pass the lines to a callback that
 * adds or refuses rows, then fills the index. Rows of the record stand before those of the file,
 * and the first of a key wins. The indexes point into the row vectors, so these must not change
 * afterwards.
 */
#include "game/ScriptableBBDD/Tables.h"

#include <set>

#include "foundation/trace/Trace.h"
#include "game/ScriptableBBDD/AccentsDictionary.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Strings.h"
#include "platform/engine/Unicode.h"

namespace quillet {
namespace {

// Takes what comes before the separator off the text, and the separator with it.
std::string_view TakeUntil(std::string_view& text, char separator) {
  // Without a separator the whole text is taken, and the min keeps the removal within bounds.
  // "CAT,DOG" split at "," gives "CAT" and leaves "DOG".
  const std::string_view piece = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(piece.size() + 1, text.size()));
  return piece;
}

}  // namespace

void LanguageTable::ReadFile(
    const std::function<std::string(std::string_view key, std::string_view value)>& addRow) {
  // Emptying File first makes a later call return at once, even after a missing file.
  const std::string path = std::exchange(File, {});
  if (path.empty()) return;
  const std::optional<std::string> text = Resources::ReadFile(path);
  if (!text) return Trace::LogErrorFormat("BBDD: {} is missing", path);

  std::string_view rest = *text;
  for (int number = 1; !rest.empty(); ++number) {
    std::string_view line = TakeUntil(rest, '\n');
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Blank lines are skipped but still counted, so the reported numbers match the file.
    if (line.empty()) continue;
    const std::string_view key = TakeUntil(line, '\t');
    const std::string refused = line.find('\t') != line.npos ? "too many tabs" : addRow(key, line);
    if (!refused.empty())
      Trace::LogErrorFormat("BBDD: {}:{}: malformed row: {}", path, number, refused);
  }
}

const DicTableWord* DicTable_BBDD::Find(std::string_view word) {
  if (index_.empty()) Index();
  const auto found = index_.find(word);
  return found == index_.end() ? nullptr : found->second;
}

void DicTable_BBDD::Index() {
  ReadFile([this](std::string_view word, std::string_view clue) -> std::string {
    if (word.empty() || word.find(' ') != word.npos) return "no word, or more than one";
    DicTableWord& row = words.emplace_back(std::string(word));
    if (!clue.empty()) row.descriptions.emplace_back(clue);
    return {};
  });
  index_.reserve(words.size());
  // Waits until the rows are all in: the keys are views of the stored words, and a growing vector
  // would move those.
  for (const DicTableWord& row : words) index_.emplace(row.word, &row);
}

const Dic_LevelWords_Tuple* LevelWordsTable_BBDD::Find(int puzzleID) {
  if (Words.empty()) Index();
  const auto found = Words.find(puzzleID);
  return found == Words.end() ? nullptr : found->second;
}

void LevelWordsTable_BBDD::Index() {
  ReadFile([this](std::string_view key, std::string_view words) -> std::string {
    const std::optional<int> id = Strings::ParseInt(key);
    if (!id || words.empty()) return "no puzzle id and words";
    Dic_LevelWords_Tuple row{*id, std::string(words)};
    if (std::string why = Dic_LevelWords_Tuple::WhyUnplayable(row.Split()); !why.empty())
      return why;
    listWords.push_back(std::move(row));
    return {};
  });
  for (const Dic_LevelWords_Tuple& row : listWords) {
    if (Words.emplace(row.ID_LEVELPARAMETERS, &row).second) continue;
    Trace::LogErrorFormat("La Tabla: {} en Lenguaje {} contiene un ID de puzzle repetido: {}",
                          Table_Name, Language, row.ID_LEVELPARAMETERS);
  }
}

std::vector<std::string> Dic_LevelWords_Tuple::Split() const {
  std::vector<std::string> words = Strings::Split(WORDS, ",");
  // One piece means there was no comma, so "CASA|SACO" is split again at "|", while "CASA,SACO"
  // already made two.
  return words.size() == 1 ? Strings::Split(WORDS, "|") : words;
}

// A file from outside may hold anything, and such a level would leave the player stuck on it.
std::string Dic_LevelWords_Tuple::WhyUnplayable(const std::vector<std::string>& words) {
  std::set<std::string> folded;
  for (const std::string& word : words) {
    if (Unicode::Length(word) > kLongestWord) {
      return fmt::format("a word of {} letters, where {} is the most", Unicode::Length(word),
                         kLongestWord);
    }
    for (const std::string& character : Unicode::Characters(word)) {
      // Digits, spaces and punctuation have no separate lower case, so the second test refuses
      // them.
      const bool capital =
          Unicode::ToUpper(character) == character && Unicode::ToLower(character) != character;
      if (!capital)
        return fmt::format("\"{}\" holds \"{}\", which is no capital letter", word, character);
    }
    // Compared without accents, so two spellings that differ only there count as one word. Empty
    // words are let through.
    if (!word.empty() && !folded.insert(AccentsDictionary::GetWordWithoutAccents(word)).second) {
      return fmt::format("\"{}\" stands twice", word);
    }
  }
  return {};
}

void QuestTable_BBDD::Index() {
  // The map holds copies, so later changes to Quests_list do not reach it.
  for (const BBDDQuest& quest : Quests_list) Quests.emplace(quest.ID, quest);
}

}  // namespace quillet
