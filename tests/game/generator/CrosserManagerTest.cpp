/*
 * Exercises the crossword generator from its letter matrix up to the choice between finished
 * layouts. Crossings and dropped words are checked through CrosserManager::DO, while CrossPuzzle
 * and ReorderList are driven directly with a seeded random source, so that tries, crosses and
 * scores can be compared with worked numbers.
 */
#include "game/generator/CrosserManager.h"

#include "foundation/utils/OstrelRandom.h"
#include "game/generator/CrossPuzzle.h"
#include "platform/engine/Screen.h"
#include "support/EngineTest.h"

namespace quillet::Tarnwick::CrossAlgorithm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

std::vector<WordData> Words(const std::vector<std::string>& texts) {
  std::vector<WordData> words;
  // The size is read before the word is added, so the ids run 0, 1, 2 in the order of the texts.
  for (const std::string& text : texts) words.emplace_back(text, std::ssize(words));
  return words;
}

using CrosserManagerTest = EngineTest;

TEST_F(CrosserManagerTest, TheMatrixGrowsInEveryDirectionAndCollapses) {
  LetterMatrix matrix(0, 0, {"*", {}});
  EXPECT_TRUE(matrix.ColapseIntoOneGrid().Empty());
  matrix.Add(-2, 0, {"A", {}});
  // The matrix starts with a size of 0 by 0, so a cell at x = -2 stretches it over columns -2 and
  // -1 and row 0, which makes 2 by 1.
  EXPECT_EQ(matrix.GetRealSize(), (IntVector{2, 1}));

  matrix.Add(1, -1, {"B", {}});
  matrix.Add(-1, -2, {"C", {}});
  matrix.Add(0, 1, {"D", {}});
  EXPECT_TRUE(matrix.isPositionSet(1, -1));
  // This position lies within the bounds but was never set, and the next one lies outside them;
  // both must answer false.
  EXPECT_FALSE(matrix.isPositionSet(0, -1));
  EXPECT_FALSE(matrix.isPositionSet(5, -1));
  const Array2D<LetterData> grid = matrix.ColapseIntoOneGrid();
  std::string cells;
  for (const LetterData& cell : grid.Cells()) cells += cell.Value();
  // Columns and rows run from -2 to 1, so a cell at (x, y) lands in column x + 2 and row y + 2: B
  // at (1, -1) ends the second row. Unset cells take the * given to the constructor.
  EXPECT_EQ(cells,
            "*C**"
            "***B"
            "A***"
            "**D*");

  std::vector<int> list{1};
  // Through a const list a copy is extended, otherwise the list itself. Had this call changed the
  // list, the next one would give 1, 2, 3.
  EXPECT_THAT(CrosserManager::AddArray(std::as_const(list), 2), ElementsAre(1, 2));
  EXPECT_THAT(CrosserManager::AddArray(list, 3), ElementsAre(1, 3));
  EXPECT_THAT(list, ElementsAre(1, 3));
}

TEST_F(CrosserManagerTest, CrossingWordsShareTheirLetter) {
  const CrossPuzzleResult result = CrosserManager::DO(Words({"AÑO", "ÑUS"}));
  ASSERT_THAT(result.Words, SizeIs(2));
  const LetterData& crossing = result.Words[0].Letters()[1];
  EXPECT_EQ(crossing, result.Words[1].Letters()[0]);
  EXPECT_EQ(crossing, result.Grid[crossing.GridPosition()]);
  // Each pair is a word's id and the letter's index in it: Ñ is letter 1 of word 0 and letter 0 of
  // word 1.
  EXPECT_THAT(crossing.LetterID(), ElementsAre(IntVector{0, 1}, IntVector{1, 0}));
}

TEST_F(CrosserManagerTest, AStrayWordIsDroppedOnlyFromALevelThatKeepsFour) {
  // XYZ shares no letter with the others. Dropping it here leaves four words, but below it would
  // leave three, and then the whole level fails.
  const auto partial = CrosserManager::DO(Words({"STREAM", "MAST", "TEAM", "REST", "XYZ"}));
  EXPECT_THAT(partial.Words, SizeIs(4));
  ASSERT_THAT(partial.FailedWords, SizeIs(1));
  EXPECT_EQ(partial.FailedWords[0].FullWord(), "XYZ");

  const auto empty = CrosserManager::DO(Words({"STREAM", "MAST", "TEAM", "XYZ"}));
  EXPECT_TRUE(empty.AllWordsFailed);
  EXPECT_THAT(empty.Grid.Cells(), IsEmpty());
}

TEST_F(CrosserManagerTest, ShortWordsCrossInTheMiddleOnlyInTheLastFifthOfTheTries) {
  OstrelRandom random(1);
  CrossPuzzle puzzle;
  // Every try crosses DEF, and the 41st is the first that may also cross XBY.
  const std::vector<WordData> apart = Words({"ABCD", "DEF", "XBY"});
  puzzle.DO(apart, {.maxBreakIteration = 50}, random);
  EXPECT_TRUE(puzzle.IsPuzzleOK());
  // The count adds up over the tries: 40 of them cross DEF alone, and the 41st crosses DEF and
  // XBY, which completes the puzzle.
  EXPECT_EQ(puzzle.AmountOfCrosses(), 40 + 2);

  puzzle.DO(apart, {.allowMiddleCrosses = false, .maxBreakIteration = 4}, random);
  EXPECT_FALSE(puzzle.IsPuzzleOK());
}

TEST_F(CrosserManagerTest, TheLayoutClosestToThePanelsShapeWins) {
  Screen::Resize({1080, 2340});
  EXPECT_NEAR(CrosserManager::CalculateScreenCoeficient(), 1.2, 0.01);

  // The words share only the A that starts both, so a layout is either 7 by 3 or 3 by 7. Both
  // shapes have to be among the twenty, since each is expected at the front once.
  const std::vector<WordData> words = Words({"ABCDEFG", "AXY"});
  OstrelRandom random(1);
  CrosserManager::Puzzles puzzles;
  while (puzzles.size() < 20) {
    puzzles.emplace_back(new CrossPuzzle)->DO(words, {.maxBreakIteration = 50}, random);
  }
  Screen::Resize({1920, 1080});
  CrosserManager::MinAnchor = {0, 0};
  // The panel is now 1920 by 864, a ratio of about 2.22, and 7 / 3 is about 2.33, far closer than
  // 3 / 7.
  CrosserManager::MaxAnchor = {1, 0.8f};
  CrosserManager::ReorderList(puzzles);
  EXPECT_EQ(puzzles.front()->Grid().GetRealSize(), (IntVector{7, 3}));
  EXPECT_NEAR(puzzles.front()->PuzzleCoeficient(), 7 / 3. - 1920 / 864. + 0.105 - 0.005, 1e-5);

  // A quarter of the width leaves 480 by 1080, so the same list has to put the tall layout first.
  CrosserManager::MaxAnchor = {0.25f, 1};
  CrosserManager::ReorderList(puzzles);
  EXPECT_EQ(puzzles.front()->Grid().GetRealSize(), (IntVector{3, 7}));
}

}  // namespace
}  // namespace quillet::Tarnwick::CrossAlgorithm
