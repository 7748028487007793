#pragma once

#include <optional>

#include "game/generator/ICrossPuzzle.h"

namespace quillet::Tarnwick::CrossAlgorithm {

// One attempt at a crossword. A try puts one word at the origin; then each placed word in turn is
// the template on which the others may cross. Most tries are thrown away, so they only note where
// each word lies, and the letters are written out when the grid is asked for.
class CrossPuzzle : public ICrossPuzzle {
 public:
  float PuzzleCoeficient() const override { return puzzleCoeficient; }
  void SetPuzzleCoeficient(float score) override { puzzleCoeficient = score; }
  const LetterMatrix& Grid() override;
  bool IsPuzzleOK() const override { return isPuzzleOK; }
  int AmountOfCrosses() const override { return amountOfCrosses; }
  std::vector<WordData_Cross> UnSetWords() const override;
  void DO(std::span<const WordData> words, SearchOptions options, OstrelRandom& random) override;
  CrossPuzzleResult FinishPuzzle() override;

 private:
  // A way for an unplaced word to cross a letter of the template.
  struct FindLetterResult {
    WordData_Cross* FoundWord = nullptr;
    int CrossPosition = 0;  // its letter that lies on the template
    int FurthestPoint = 0;  // how far from the origin it would reach

    bool isInitialOrFinal() const {
      return CrossPosition == 0 || CrossPosition == FoundWord->Size() - 1;
    }
  };

  enum class Square { kFree, kCrossing, kBlocked };

  bool TryPuzzle();
  void ResetWords();
  int TryTemplateWord(const WordData_Cross& templateWord);
  bool TryTemplateChar(const WordData_Cross& templateWord, int letter);
  void FindLetterWord_UnSet(const WordData_Cross& templateWord, int letter);
  bool TryCandidate(const FindLetterResult& candidate, const WordData_Cross& templateWord,
                    int letter);
  bool IsRefusedShortPair(const FindLetterResult& candidate,
                          const WordData_Cross& templateWord) const;
  bool CheckValidWord(const WordData_Cross& word) const;
  bool CheckSquare(const WordData_Cross& word, int letter) const;
  Square PositionCrossing(IntVector at, IntVector direction, char32_t letter) const;
  bool IsFree(IntVector at) const;
  void WriteWord(WordData_Cross& word);
  WordData OriginalWithoutLetters(const WordData_Cross& word) const;

  std::span<const WordData> OriginalWords;
  SearchOptions options_;
  OstrelRandom* RandomInstance = nullptr;

  std::vector<WordData_Cross> storage_;   // in the level's order
  std::vector<WordData_Cross*> Words;     // in this try's order
  std::vector<WordData_Cross*> SetWords;  // as placed, which is also the queue of templates
  std::vector<FindLetterResult> candidates_;
  int triesLeft_ = 0;  // this one included

  std::optional<LetterMatrix> grid;
  bool isPuzzleOK = false;
  float puzzleCoeficient = 0;
  int amountOfCrosses = 0;
};

}  // namespace quillet::Tarnwick::CrossAlgorithm
