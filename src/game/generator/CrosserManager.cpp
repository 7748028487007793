/*
 * Generates many crosswords from one set of words and returns the best ranked. DO collects
 * complete layouts and, separately, those that miss an acceptable number of words; the second list
 * is used only when the first is empty. It begins with randomly ordered candidates and changes to
 * compact ones when complete layouts stay scarce. Ranking is by score, lowest first.
 */
#include "game/generator/CrosserManager.h"

#include <algorithm>
#include <cmath>

#include "foundation/utils/OstrelRandom.h"
#include "game/generator/CrossPuzzle.h"
#include "platform/engine/Screen.h"

namespace quillet::Tarnwick::CrossAlgorithm {
namespace {

using Puzzles = CrosserManager::Puzzles;

// The search starts out at random, and turns to compact layouts when that keeps failing.
constexpr SearchOptions kPhaseA{.useCandidateRandom = true, .maxBreakIteration = 50};
constexpr SearchOptions kPhaseB{.useCandidateRandom = false, .maxBreakIteration = 30};
constexpr int kEnoughPuzzles = CrosserManager::AMOUNT_OF_PUZZLES / 2;

constexpr float kCostPerCell = 0.005f;
constexpr float kGainPerCrossing = 0.005f;

// With nothing complete the search runs on to HARD_BREAK; a single complete layout brings in the
// other two limits.
bool NeedsAnother(int made, const Puzzles& complete) {
  if (complete.empty()) return made < CrosserManager::HARD_BREAK;
  return made < CrosserManager::AMOUNT_OF_PUZZLES && std::ssize(complete) < kEnoughPuzzles;
}

bool PlacesEnough(const ICrossPuzzle& puzzle, int words) {
  // ALLOWED_FAIL is a share of the words. With MIN_WORDS words or fewer, the second test allows
  // none to be missing.
  const int missing = static_cast<int>(puzzle.UnSetWords().size());
  return missing <= words * CrosserManager::ALLOWED_FAIL &&
         words - missing >= std::min(words, CrosserManager::MIN_WORDS);
}

void Rank(Puzzles& list, float costPerMissingWord) {
  const float panelShape = CrosserManager::CalculateScreenCoeficient();
  for (const auto& puzzle : list) {
    const IntVector size = puzzle->Grid().GetRealSize();
    const float shape = static_cast<float>(size.X) / std::max(size.Y, 1);
    puzzle->SetPuzzleCoeficient(std::abs(shape - panelShape) + size.X * size.Y * kCostPerCell -
                                puzzle->AmountOfCrosses() * kGainPerCrossing +
                                puzzle->UnSetWords().size() * costPerMissingWord);
  }
  std::ranges::stable_sort(list, {}, &ICrossPuzzle::PuzzleCoeficient);
}

}  // namespace

CrossPuzzleResult CrosserManager::DO(std::span<const WordData> data, bool verbose) {
  if (data.empty()) return {.AllWordsFailed = true};
  const int words = static_cast<int>(data.size());
  OstrelRandom random;
  Puzzles complete;
  Puzzles partial;
  bool inPhaseA = true;
  for (int made = 0; NeedsAnother(made, complete); ++made) {
    auto puzzle = std::make_unique<CrossPuzzle>();
    puzzle->DO(data, inPhaseA ? kPhaseA : kPhaseB, random);
    if (puzzle->IsPuzzleOK()) {
      complete.push_back(std::move(puzzle));
      continue;
    }
    if (PlacesEnough(*puzzle, words)) partial.push_back(std::move(puzzle));
    if (inPhaseA && made >= kEnoughPuzzles) {
      inPhaseA = false;
      // The count starts over so that the second phase gets limits of its own.
      made = 0;
    }
  }

  if (!complete.empty()) {
    ReorderList(complete, verbose);
    return complete.front()->FinishPuzzle();
  }
  if (partial.empty()) return {.AllWordsFailed = true};
  ReorderFailedList(partial, words, verbose);
  return partial.front()->FinishPuzzle();
}

// The canvas has the screen's shape whatever its match value, so that value drops out.
float CrosserManager::CalculateScreenCoeficient() {
  const Vec2 panel = (*MaxAnchor - *MinAnchor) * Screen::Size();
  // A panel without width or height counts as square, which avoids dividing by zero.
  return panel.x > 0 && panel.y > 0 ? panel.x / panel.y : 1;
}

void CrosserManager::ReorderList(Puzzles& list, bool /*verbose*/) { Rank(list, 0); }

void CrosserManager::ReorderFailedList(Puzzles& list, int /*amountOfOriginalWords*/,
                                       bool /*verbose*/) {
  // A missing word costs 1, as much as 200 cells, so completeness mostly outweighs compactness.
  Rank(list, 1);
}

}  // namespace quillet::Tarnwick::CrossAlgorithm
