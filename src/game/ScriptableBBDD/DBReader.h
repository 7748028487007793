#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/ScriptableBBDD/LevelParameters.h"
#include "game/ScriptableBBDD/MapCatalogue.h"

namespace quillet {

// The queries of the level database. Whatever is missing is reported, and answered with nothing.
class NO_DBREADER {
 public:
  static constexpr char kSelectedLanguage[] = "UN";  // in place of a language code

  static std::optional<LevelParameters> GetLevelParameters(int levelID);
  // The level's ID is then the puzzle's.
  static std::optional<LevelParameters> GetPuzzleParameters(
      int puzzleID, const std::string& lang = kSelectedLanguage);
  static int GetMaxLevel();

  // Whether the word is in the dictionary, and long enough for a bonus word.
  static bool IsHidden(const std::string& word);
  // Null for a word that is not in the dictionary.
  static const std::vector<std::string>* GetDescriptions(
      const std::string& word, const std::string& lang = kSelectedLanguage);
  // As the dictionary has it. A word that it lacks is reported, and stays as it is.
  static std::string GetOriginalWord(const std::string& word, const std::string& lang);
  static void GetOriginalWords(std::vector<std::string>& words, const std::string& lang);

  static int GetMaxTile() { return Map().MaxTile(); }
  static std::vector<int> GetLevelsAtTile(int tile) { return Map().LevelsAtTile(tile); }
  static auto GetRelativeLevelAndTile(int levelID) { return Map().RelativeLevelAndTile(levelID); }
  static auto GetQuestByID(int id) { return Map().QuestByID(id); }
  static auto GetAllLevelsQuest() { return Map().LevelsQuests(); }
  static auto GetNextLevelsQuest(int previousTile) { return Map().NextLevelsQuest(previousTile); }
  static auto GetQuestBetween(int tile, int nextTile) { return Map().QuestBetween(tile, nextTile); }
  static auto GetAllStartingNonLevelsMenuQuestList(const std::string& pathType) {
    return Map().StartingQuests(pathType);
  }
  static auto GetNextNonLevelsMenuQuestList(const Quest& quest, const std::string& pathType) {
    return Map().QuestsAfter(quest, pathType);
  }

 private:
  static const MapCatalogue& Map();
};

// The names by which the framework and the game ask.
struct DBReader_Template : NO_DBREADER {
  static constexpr char Market_Quest[] = "SHOP";
};
struct DBReader : DBReader_Template {};

}  // namespace quillet
