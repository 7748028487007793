#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/generator/PosNegMatrix.h"
#include "game/level/WordData.h"

namespace quillet {
class OstrelRandom;
}

namespace quillet::Tarnwick::CrossAlgorithm {

using LetterMatrix = PosNegMatrix::PosNegMatrix<LetterData>;

// A level's crossword. Each word's letters are copies of the cells that it stands on.
struct CrossPuzzleResult {
  Array2D<LetterData> Grid;
  std::vector<WordData> Words;        // in the order in which they were placed
  std::vector<WordData> FailedWords;  // without letters
  bool AllWordsFailed = false;
  int AmountOfTries = 0;  // not counted
};

// A word during the search.
struct WordData_Cross {
  std::u32string Value;
  int id = 0;
  bool isSet = false;
  IntVector InitialPos;
  IntVector FinalPos;
  IntVector Direction;

  int Size() const { return static_cast<int>(Value.size()); }
  IntVector Position(int letter) const { return InitialPos + Direction * letter; }
  // These two are for a placed word.
  bool Covers(IntVector at) const {
    return at.X >= InitialPos.X && at.X <= FinalPos.X && at.Y >= InitialPos.Y && at.Y <= FinalPos.Y;
  }
  char32_t LetterAt(IntVector at) const { return Value[at.X - InitialPos.X + at.Y - InitialPos.Y]; }
};

struct SearchOptions {
  bool useInitialRandom = false;    // shuffle the words, instead of starting with the longest
  bool useCandidateRandom = false;  // shuffle the crossings, instead of preferring compact ones
  bool allowMiddleCrosses = true;   // any letter of a word may cross, not just its ends
  int maxBreakIteration = 1;        // how many tries
};

// One candidate crossword, as the generator sees it.
class ICrossPuzzle {
 public:
  virtual ~ICrossPuzzle() = default;

  virtual float PuzzleCoeficient() const = 0;  // the score: lower is better
  virtual void SetPuzzleCoeficient(float score) = 0;
  virtual const LetterMatrix& Grid() = 0;
  virtual bool IsPuzzleOK() const = 0;      // every word is placed
  virtual int AmountOfCrosses() const = 0;  // summed over all tries
  virtual std::vector<WordData_Cross> UnSetWords() const = 0;
  // Tries until every word is placed, or else keeps the last layout. The words must outlive this.
  virtual void DO(std::span<const WordData> words, SearchOptions options, OstrelRandom& random) = 0;
  virtual CrossPuzzleResult FinishPuzzle() = 0;
};

}  // namespace quillet::Tarnwick::CrossAlgorithm
