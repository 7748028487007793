#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/ScriptableBBDD/LevelParameters.h"

// The tables of the level database.
namespace quillet {

struct Table_BBDD {
  std::string Table_Name;
  QUILLET_RECORD(Table_BBDD, (), Table_Name);
};

// A table of one language. After the rows that stand in the record come those of its file, which is
// only read when the table is first asked something: a run seldom needs more than one language.
struct LanguageTable : Table_BBDD {
  std::string Language;  // its code, such as "EN"
  std::string File;      // an asset, with a key, a tab and a value on each line
  QUILLET_RECORD(LanguageTable, (Table_BBDD), Language, File);

 protected:
  // Reads the file once. `addRow` answers why it refuses a line, or nothing; a line refused is
  // reported, and the others still count.
  void ReadFile(
      const std::function<std::string(std::string_view key, std::string_view value)>& addRow);
};

struct DicTableWord {
  std::string word;
  std::vector<std::string> descriptions;
  QUILLET_RECORD(DicTableWord, (), word, descriptions);
};

// Every word that the game accepts in a language.
class DicTable_BBDD : public LanguageTable {
 public:
  static constexpr std::string_view kName = "DICT_%L%";

  const DicTableWord* Find(std::string_view word);  // null when there is none

 private:
  void Index();

  std::vector<DicTableWord> words;
  std::unordered_map<std::string_view, const DicTableWord*> index_;
  QUILLET_RECORD(DicTable_BBDD, (LanguageTable), words);
};

struct Dic_LevelWords_Tuple {
  static constexpr size_t kLongestWord = 12;  // in letters: the wheel holds the main word's

  int ID_LEVELPARAMETERS = 0;  // the puzzle id
  std::string WORDS;           // separated by "," or else by "|", the main word first
  QUILLET_RECORD(Dic_LevelWords_Tuple, (), ID_LEVELPARAMETERS, WORDS);

  std::vector<std::string> Split() const;  // as the separators say, empty words too
  // Why the player could not win these words, or nothing: a word that is too long, holds anything
  // but capital letters, or stands twice.
  static std::string WhyUnplayable(const std::vector<std::string>& words);
};

// The puzzles of a language.
class LevelWordsTable_BBDD : public LanguageTable {
 public:
  static constexpr std::string_view kName = "LEVELWORDS_%L%";

  const Dic_LevelWords_Tuple* Find(int puzzleID);  // null when there is none

 private:
  void Index();

  std::vector<Dic_LevelWords_Tuple> listWords;
  std::unordered_map<int, const Dic_LevelWords_Tuple*> Words;
  QUILLET_RECORD(LevelWordsTable_BBDD, (LanguageTable), listWords);
};

struct BBDDQuestCondition {
  int ID = 0;
  std::string Type;
  std::string Condition_Title_Key;
  std::string Condition_Desc_Key;
  int Parameter1 = 0;
  int Parameter2 = 0;
  QUILLET_RECORD(BBDDQuestCondition, (), ID, Type, Condition_Title_Key, Condition_Desc_Key,
                 Parameter1, Parameter2);
};

struct BBDDQuest {
  int ID = 0;
  std::string Type;
  int Parent_Levels_Menu_ID = 0;
  std::string Quest_Title_Key;
  std::string Quest_Desc_Key;
  int Reward = 0;
  int QuestParent = 0;
  std::vector<BBDDQuestCondition> Conditions;
  QUILLET_RECORD(BBDDQuest, (), ID, Type, Parent_Levels_Menu_ID, Quest_Title_Key, Quest_Desc_Key,
                 Reward, QuestParent, Conditions);
};

struct QuestTable_BBDD : Table_BBDD {
  static constexpr std::string_view kName = "QUEST";

  std::vector<BBDDQuest> Quests_list;
  QUILLET_RECORD(QuestTable_BBDD, (Table_BBDD), Quests_list);

  std::map<int, BBDDQuest> Quests;  // the first of each id
  void Index();
};

struct ParamTable_BBDD : Table_BBDD {
  static constexpr std::string_view kName = "LEVELPARAMETERS";

  std::vector<LevelParameters> LevelParameters_list;
  QUILLET_RECORD(ParamTable_BBDD, (Table_BBDD), LevelParameters_list);
};

}  // namespace quillet
