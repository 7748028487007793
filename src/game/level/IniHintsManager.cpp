/*
 * Works out how many words of a level get a free first letter: a percentage of its words, if the
 * level is on the list of the selected language.
 */
#include "game/level/IniHintsManager.h"

#include "DovrinLocalization/Localization.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/utils/Extensions.h"
#include "platform/engine/Strings.h"

namespace quillet {

const std::vector<int>& IniHintsManager::GetLangList(const std::string& lang) {
  const auto [entry, isNew] = _initial_Hints_Dic->try_emplace(lang);
  std::vector<int>& levels = entry->second;
  // An entry that exists counts as read even when it is empty, so a language without levels is not
  // parsed again.
  if (!isNew) return levels;
  const std::string& text = RemoteConfigManager::GamePlaySettings().Get_INIHINTS_LEVELS_(lang);
  for (const std::string& piece : Strings::Split(text, ",")) {
    if (const std::optional<int> level = Strings::ParseInt(piece)) levels.push_back(*level);
  }
  return levels;
}

int IniHintsManager::GetAmountOfInitHints(int levelID, int amountOfWords) {
  if (!Contains(GetLangList(Localization::SelectedCode()), levelID)) return 0;
  const float share = RemoteConfigManager::GamePlaySettings().INIHINTS_PERC / 100.f;
  // Rounds down: 30 percent of 7 words is 2.1, which gives 2.
  return static_cast<int>(std::floor(share * amountOfWords));
}

}  // namespace quillet
