#pragma once

#include <memory>

#include "game/generator/ICrossPuzzle.h"
#include "platform/engine/PerRun.h"

namespace quillet::Tarnwick::CrossAlgorithm {

// The crossword generator. Levels store only their words: it lays them out several times, and keeps
// the layout that is smallest and closest in shape to the panel that will show it.
class CrosserManager {
 public:
  using Puzzles = std::vector<std::unique_ptr<ICrossPuzzle>>;

  static constexpr int AMOUNT_OF_PUZZLES = 16;  // half as many complete ones end the search
  static constexpr int HARD_BREAK = 30;         // the limit while none is complete
  static constexpr float ALLOWED_FAIL = 0.5f;   // the share of the words that may be left out...
  static constexpr int MIN_WORDS = 4;           // ...as long as this many stay

  // The grid panel in fractions of the screen, as the grid view last showed it.
  static inline PerRun<Vec2> MinAnchor{Vec2{0.0353f, 0.4827f}};
  static inline PerRun<Vec2> MaxAnchor{Vec2{0.9647f, 0.8389f}};
  static inline PerRun<float> CanvasMatch{0.536f};

  // Words that fit no layout are left out. When too many are, the result is empty.
  static CrossPuzzleResult DO(std::span<const WordData> data, bool verbose = false);

  // The panel's width over its height.
  static float CalculateScreenCoeficient();
  // These score the puzzles and put the best first. A missing word counts in the second alone.
  static void ReorderList(Puzzles& list, bool verbose = false);
  static void ReorderFailedList(Puzzles& list, int amountOfOriginalWords, bool verbose = false);

  template <class T>
  static std::vector<T> AddArray(std::vector<T>& array, T item) {
    array.push_back(std::move(item));
    return array;
  }
  template <class T>
  static std::vector<T> AddArray(const std::vector<T>& array, T item) {
    std::vector<T> longer = array;
    return AddArray(longer, std::move(item));
  }
};

}  // namespace quillet::Tarnwick::CrossAlgorithm
