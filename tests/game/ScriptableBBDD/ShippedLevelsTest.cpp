/*
 * Holds the first 1000 puzzles of four languages to the rules of a fair level and to a complete
 * layout. One test gathers wheels, words and clues level by level and compares them across levels
 * at the end. The other builds each crossword under four seeds and reads the words back from the
 * grid. The fixture's constructor selects the language, which has to happen before a puzzle is
 * looked up.
 */
#include <map>
#include <set>

#include "game/ScriptableBBDD/AccentsDictionary.h"
#include "game/ScriptableBBDD/DBReader.h"
#include "game/generator/CrosserManager.h"
#include "game/level/LevelSession.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Unicode.h"
#include "support/PuzzleTest.h"

namespace quillet {
namespace {

using Tarnwick::CrossAlgorithm::CrosserManager;
using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;
using Texts = std::vector<std::string>;

constexpr int kLevels = 1000;

// Sorted code points make anagrams equal and give std::ranges::includes the order it needs.
// Sorting the bytes would tear apart a letter such as Ñ, which takes two in UTF-8.
std::u32string SortedLetters(const std::string& word) {
  std::u32string letters = Unicode::Decode(word);
  std::ranges::sort(letters);
  return letters;
}

// Every run of two letters or more, across and down, as a player would read the grid.
Texts ReadGrid(const Array2D<LetterData>& grid) {
  // Contains is asked first, because the neighbours tested below can lie outside the grid.
  const auto filled = [&](IntVector at) { return grid.Contains(at) && !grid[at].IsEmptyCell(); };
  Texts runs;
  grid.ForEachPosition([&](IntVector start) {
    for (IntVector step : {IntVector::DIR_HORIZONTAL_FW, IntVector::DIR_VERTICAL_FW}) {
      // A run begins at a filled cell with nothing before it and something after it. Without the
      // first condition CAT would be read again as AT, and without the second each letter crossed
      // only the other way would count as a run.
      if (!filled(start) || filled(start - step) || !filled(start + step)) continue;
      std::string& run = runs.emplace_back();
      for (IntVector at = start; filled(at); at = at + step) run += grid[at].Value();
    }
  });
  std::ranges::sort(runs);
  return runs;
}

class ShippedLevelsTest : public PuzzleTest, public testing::WithParamInterface<const char*> {
 protected:
  ShippedLevelsTest() { Localization::ChangeLanguage(GetParam()); }

  static LevelParameters Puzzle(int id) { return DBReader::GetPuzzleParameters(id).value(); }

  static void ExpectFair(int level, const Texts& words) {
    // The first word supplies the wheel, so the others have to be spelled from its letters.
    // Repeats count: a word with two E needs a first word with two.
    const std::u32string wheel = SortedLetters(words.front());
    EXPECT_THAT(wheel, SizeIs(Le(level == 1 ? 3u : level < 100 ? 6u : 7u)));
    EXPECT_THAT(words, SizeIs(AllOf(Ge(level < 30    ? 2u
                                       : level < 100 ? 4u
                                                     : 5u),
                                    Le(level == 1 ? 3u : 10u))));
    std::set<std::string> folded;
    for (const std::string& word : words) {
      EXPECT_TRUE(std::ranges::includes(wheel, SortedLetters(word))) << word;
      EXPECT_GE(Unicode::Length(word), 3u) << word;
      EXPECT_EQ(word, Unicode::Compose(Unicode::ToUpper(word)));
      // Words that differ only in their accents fold to the same text, and the second insert then
      // fails.
      EXPECT_TRUE(folded.insert(AccentsDictionary::GetWordWithoutAccents(word)).second) << word;
    }
  }
};

TEST_P(ShippedLevelsTest, KeepTheRules) {
  std::set<std::u32string> wheels;
  std::map<std::string, std::vector<int>> levelsOfWord;
  size_t lateWords = 0;
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE(level);
    const Texts words = Puzzle(level).WordsToFind();
    ExpectFair(level, words);
    EXPECT_TRUE(wheels.insert(SortedLetters(words.front())).second);
    for (const std::string& word : words) levelsOfWord[word].push_back(level);
    if (level > kLevels / 2) lateWords += words.size();
  }
  // Levels 501 to 1000 are counted, and 7 * 1000 / 2 makes 3500, an average of seven words for
  // each of those 500.
  EXPECT_GE(lateWords, 7u * kLevels / 2);

  std::set<std::string> clues;
  for (const auto& [word, levels] : levelsOfWord) {
    SCOPED_TRACE(word);
    EXPECT_THAT(levels, SizeIs(Le(40u)));
    // The levels were appended in rising order, so comparing neighbours is enough: 10 and 13 are
    // too close, 10 and 14 are not. A word listed twice in one level gives a difference of 0 and
    // fails as well.
    EXPECT_EQ(std::ranges::adjacent_find(levels, [](int a, int b) { return b - a <= 3; }),
              levels.end());
    const std::string& clue = DBReader::GetDescriptions(word)->at(0);
    EXPECT_LE(Unicode::Length(clue), 60u);
    EXPECT_TRUE(clues.insert(clue).second);
  }
  EXPECT_THAT(ReportedErrors(), IsEmpty());
}

TEST_P(ShippedLevelsTest, AreLaidOutWholeInBothOrientations) {
  for (int level = 1; level <= kLevels; ++level) {
    const LevelParameters puzzle = Puzzle(level);
    const std::vector<WordData> words = LevelSession::CreateWords(puzzle);
    Texts expected = puzzle.WordsToFind();
    std::ranges::sort(expected);
    for (int seed = 1; seed <= 4; ++seed) {
      Screen::Resize(seed % 2 ? Vec2{540, 1080} : Vec2{1920, 1080});
      Random::Seed(level * 10 + seed);
      // An exact match catches more than a missing word: two words laid side by side would form an
      // extra run.
      ASSERT_EQ(ReadGrid(CrosserManager::DO(words).Grid), expected) << level << ", seed " << seed;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, ShippedLevelsTest, testing::Values("EN", "ES", "FR", "DE"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace quillet
