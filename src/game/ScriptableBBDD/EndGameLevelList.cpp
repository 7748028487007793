/*
 * Deals out replay levels at random without repeating one until the language's list has run out.
 * Each draw finds the list by language, refills it if empty, and takes the drawn level off it.
 */
#include "game/ScriptableBBDD/EndGameLevelList.h"

#include <numeric>

#include "foundation/utils/Extensions.h"

namespace quillet {
namespace {

constexpr int kLongestList = 300;
constexpr int kFirstLevel = 1;

}  // namespace

int SingleEndgameList::GetRandomID() {
  if (LevelsAvalaible.empty()) RecreateList();
  return TakeOneOf(LevelsAvalaible);
}

int SingleEndgameList::GetRandomID_Nearby(int levelID, int maxRange, int minAprox) {
  if (LevelsAvalaible.empty()) RecreateList();
  // The range widens by one on both edges until something fits. For level 50 with 10 and 5, the
  // first pass takes 40 to 44 and 55 to 59, the second 39 to 45 and 54 to 60. The 64-bit sums
  // cannot overflow.
  for (int64_t far = maxRange, near = minAprox;; ++far, near = std::max<int64_t>(near - 1, 1)) {
    std::vector<int> candidates;
    for (int level : LevelsAvalaible) {
      const int64_t ahead = int64_t{level} - levelID;
      const bool before = ahead >= -far && ahead < -near;
      const bool after = ahead >= near && ahead < far && level < MaxLevels;
      if (before || after) candidates.push_back(level);
    }
    if (!candidates.empty()) return TakeOneOf(candidates);
    // No range ever holds the last level, the level itself or the one before it.
    const bool coversAll = near <= 1 && levelID - far <= kFirstLevel && levelID + far >= MaxLevels;
    if (coversAll) return TakeOneOf(LevelsAvalaible);
  }
}

void SingleEndgameList::RecreateList() {
  const bool tooMany = MaxLevels > kLongestList;
  // With 1000 levels, 1 to 999 are shuffled and 300 of them kept; with 120, all 120 go in.
  LevelsAvalaible.resize(std::max(tooMany ? MaxLevels - 1 : MaxLevels, 0));
  std::iota(LevelsAvalaible.begin(), LevelsAvalaible.end(), kFirstLevel);
  if (!tooMany) return;
  Extensions::Shuffle(LevelsAvalaible);
  LevelsAvalaible.resize(kLongestList);
}

int SingleEndgameList::TakeOneOf(const std::vector<int>& levels) {
  if (levels.empty()) return kFirstLevel;
  // Copied before the erase, since the argument may be LevelsAvalaible itself.
  const int level = Extensions::RandomItem(levels);
  std::erase(LevelsAvalaible, level);
  return level;
}

int EndGameLevelList::GetRandomID(int maxLevels, const std::string& lang) {
  return AddLanguage(maxLevels, lang).GetRandomID();
}

int EndGameLevelList::GetRandomID_Nearby(int maxLevels, const std::string& lang, int levelID,
                                         int maxRange, int minAprox) {
  return AddLanguage(maxLevels, lang).GetRandomID_Nearby(levelID, maxRange, minAprox);
}

SingleEndgameList& EndGameLevelList::AddLanguage(int maxLevels, const std::string& lang) {
  const auto list = std::ranges::find(dicLevel, lang, &SingleEndgameList::Language);
  // The reference holds until another language is added, which may move the lists.
  if (list == dicLevel.end()) return dicLevel.emplace_back(lang, maxLevels);
  if (list->MaxLevels != maxLevels) *list = {lang, maxLevels};
  return *list;
}

}  // namespace quillet
