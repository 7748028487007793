/*
 * Searches for a crossword layout by repeated tries and turns the last one into a letter grid. DO
 * prepares the words and calls TryPuzzle until a try succeeds or the tries run out. Within a try,
 * SetWords is both the list of placed words and the queue of templates, so a newly placed word
 * later offers its own letters for crossings. Grid, UnSetWords and FinishPuzzle describe what the
 * last try left behind, so they come after DO. The words given to DO are held as a span and must
 * stay alive until FinishPuzzle.
 */
#include "game/generator/CrossPuzzle.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/utils/OstrelRandom.h"
#include "platform/engine/Unicode.h"

namespace quillet::Tarnwick::CrossAlgorithm {
namespace {

constexpr size_t kMaxTemplates = 20;
// The last tries shuffle the words and the crossings, whatever the options say.
constexpr int kShuffledTries = 3;
// Two words this short together look cramped when they cross in the middle...
constexpr int kShortPairLetters = 7;
// ...so that is left to the last fifth of the tries.
constexpr int kShortPairShare = 5;

// The larger of the two axis distances: {-3, 2} reaches 3.
int Reach(IntVector position) { return std::max(std::abs(position.X), std::abs(position.Y)); }

}  // namespace

void CrossPuzzle::DO(std::span<const WordData> words, SearchOptions options, OstrelRandom& random) {
  *this = {};
  OriginalWords = words;
  options_ = options;
  RandomInstance = &random;
  // Words and SetWords point into storage_, so it is filled completely before the first try.
  for (const WordData& word : words) {
    storage_.push_back({.Value = Unicode::Decode(word.FullWord()), .id = word.WordID()});
  }
  if (words.empty()) return;
  for (triesLeft_ = options.maxBreakIteration; triesLeft_ > 0 && !isPuzzleOK; --triesLeft_) {
    isPuzzleOK = TryPuzzle();
  }
}

bool CrossPuzzle::TryPuzzle() {
  ResetWords();
  WordData_Cross& first = *Words.front();
  first.Direction =
      RandomInstance->Range(2) == 0 ? IntVector::DIR_HORIZONTAL_FW : IntVector::DIR_VERTICAL_FW;
  WriteWord(first);

  for (size_t templatePointer = 0; templatePointer < kMaxTemplates; ++templatePointer) {
    // The queue has run dry: no placed word is left to cross, so the try ends here, complete or
    // not.
    if (templatePointer == SetWords.size()) return SetWords.size() == Words.size();
    amountOfCrosses += TryTemplateWord(*SetWords[templatePointer]);
  }
  return false;
}

void CrossPuzzle::ResetWords() {
  SetWords.clear();
  Words.clear();
  for (WordData_Cross& word : storage_) {
    word.isSet = false;
    word.InitialPos = word.Direction = IntVector::Zero;
    Words.push_back(&word);
  }
  if (options_.useInitialRandom || triesLeft_ <= kShuffledTries) {
    RandomInstance->ShuffleAnArray(Words);
  } else {
    // Longest first; words of equal length keep the level's order.
    std::ranges::stable_sort(Words, std::greater(), &WordData_Cross::Size);
  }
}

int CrossPuzzle::TryTemplateWord(const WordData_Cross& templateWord) {
  int placed = 0;
  for (int letter = 0; letter < templateWord.Size(); ++letter) {
    placed += TryTemplateChar(templateWord, letter);
  }
  return placed;
}

// Puts at most one word across the letter. A letter that is already a crossing needs no test here:
// the word across it lies in the candidate's direction, which PositionCrossing answers with
// kBlocked.
bool CrossPuzzle::TryTemplateChar(const WordData_Cross& templateWord, int letter) {
  FindLetterWord_UnSet(templateWord, letter);
  if (options_.useCandidateRandom || triesLeft_ <= kShuffledTries) {
    RandomInstance->ShuffleAnArray(candidates_);
  } else {
    // The candidate that stays closest to the origin is tried first, which favours a compact
    // layout.
    std::ranges::stable_sort(candidates_, {}, &FindLetterResult::FurthestPoint);
  }
  return std::ranges::any_of(candidates_, [&](const FindLetterResult& candidate) {
    return TryCandidate(candidate, templateWord, letter);
  });
}

// Lists a word once for each of its letters that fits. With the crossing at {3, 0} on a horizontal
// template, a six-letter word that crosses at its first letter reaches 5, but at its third only 3.
void CrossPuzzle::FindLetterWord_UnSet(const WordData_Cross& templateWord, int letter) {
  const IntVector crossing = templateWord.Position(letter);
  const IntVector direction = templateWord.Direction.Reverse();
  candidates_.clear();
  for (WordData_Cross* word : Words) {
    if (word->isSet) continue;
    for (int i = 0; i < word->Size(); ++i) {
      if (word->Value[i] != templateWord.Value[letter]) continue;
      const IntVector start = crossing - direction * i;
      const IntVector end = start + direction * (word->Size() - 1);
      const FindLetterResult candidate{word, i, std::max(Reach(start), Reach(end))};
      if (options_.allowMiddleCrosses || candidate.isInitialOrFinal()) {
        candidates_.push_back(candidate);
      }
    }
  }
}

bool CrossPuzzle::TryCandidate(const FindLetterResult& candidate,
                               const WordData_Cross& templateWord, int letter) {
  if (IsRefusedShortPair(candidate, templateWord)) return false;
  WordData_Cross& word = *candidate.FoundWord;
  word.Direction = templateWord.Direction.Reverse();
  // A trial place: CheckValidWord looks only at SetWords, so the word does not get in its own way,
  // and a refused one goes back to zero.
  word.InitialPos = templateWord.Position(letter) - word.Direction * candidate.CrossPosition;
  if (CheckValidWord(word)) {
    WriteWord(word);
  } else {
    word.InitialPos = word.Direction = IntVector::Zero;
  }
  return word.isSet;
}

bool CrossPuzzle::IsRefusedShortPair(const FindLetterResult& candidate,
                                     const WordData_Cross& templateWord) const {
  // A fifth, rounded up: 50 tries give 10, so the tries from 50 left down to 11 are strict. Words
  // of three and four letters make 7 and are refused; four and four pass.
  const int lenientTries = (options_.maxBreakIteration + kShortPairShare - 1) / kShortPairShare;
  return triesLeft_ > lenientTries && !candidate.isInitialOrFinal() &&
         templateWord.Size() + candidate.FoundWord->Size() <= kShortPairLetters;
}

// Nothing may touch either end of a word.
bool CrossPuzzle::CheckValidWord(const WordData_Cross& word) const {
  if (!IsFree(word.Position(-1)) || !IsFree(word.Position(word.Size()))) return false;
  for (int letter = 0; letter < word.Size(); ++letter) {
    if (!CheckSquare(word, letter)) return false;
  }
  return true;
}

// A letter either is a crossing, or has no neighbour on either side. Corners may touch.
bool CrossPuzzle::CheckSquare(const WordData_Cross& word, int letter) const {
  const IntVector at = word.Position(letter);
  const IntVector side = word.Direction.Reverse();
  switch (PositionCrossing(at, word.Direction, word.Value[letter])) {
    case Square::kFree:
      // The sides are tested only for a free cell, since at a crossing they belong to the word
      // being crossed.
      return IsFree(at + side) && IsFree(at - side);
    case Square::kCrossing:
      return true;
    default:
      return false;
  }
}

CrossPuzzle::Square CrossPuzzle::PositionCrossing(IntVector at, IntVector direction,
                                                  char32_t letter) const {
  Square square = Square::kFree;
  for (const WordData_Cross* placed : SetWords) {
    if (!placed->Covers(at)) continue;
    if (placed->Direction == direction || placed->LetterAt(at) != letter) return Square::kBlocked;
    // The search goes on, since another placed word may cover the same cell and block it.
    square = Square::kCrossing;
  }
  return square;
}

bool CrossPuzzle::IsFree(IntVector at) const {
  for (const WordData_Cross* placed : SetWords) {
    if (placed->Covers(at)) return false;
  }
  return true;
}

void CrossPuzzle::WriteWord(WordData_Cross& word) {
  word.isSet = true;
  word.FinalPos = word.Position(word.Size() - 1);
  // Only the pointer is stored, so the template reference that TryTemplateWord holds survives
  // growth of SetWords.
  SetWords.push_back(&word);
}

std::vector<WordData_Cross> CrossPuzzle::UnSetWords() const {
  std::vector<WordData_Cross> unplaced;
  for (const WordData_Cross* word : Words) {
    if (!word->isSet) unplaced.push_back(*word);
  }
  return unplaced;
}

const LetterMatrix& CrossPuzzle::Grid() {
  // Built on first request and then kept; the next DO clears it.
  if (grid) return *grid;
  grid.emplace(0, 0, LetterData(LetterData::kEmptyValue, {}, LetterState::Hidden, {-1, -1}));
  for (const WordData_Cross* word : SetWords) {
    // From the far end, so that the matrix grows once for a word and not once for each letter.
    for (int letter = word->Size() - 1; letter >= 0; --letter) {
      const IntVector at = word->Position(letter);
      // At a crossing the second word finds the letter in place and adds only its own id and
      // index.
      if (!grid->isPositionSet(at)) {
        grid->Add(at, {Unicode::Encode(word->Value[letter]), {}, LetterState::Hidden, at});
      }
      (*grid)[at].letterID->push_back({word->id, letter});
    }
  }
  return *grid;
}

CrossPuzzleResult CrossPuzzle::FinishPuzzle() {
  CrossPuzzleResult result{.Grid = Grid().ColapseIntoOneGrid()};
  result.Grid.ForEachPosition([&](IntVector at) { result.Grid[at].SetGridPosition(at); });

  // Placed positions count from the first word's start and may be negative. The offset moves them
  // onto the grid: with {0, 2}, a letter at {3, -2} lands at {3, 0}.
  const IntVector offset = Grid().CalculateOffsetVector();
  for (const WordData_Cross* placed : SetWords) {
    WordData& word = result.Words.emplace_back(OriginalWithoutLetters(*placed));
    for (int letter = 0; letter < placed->Size(); ++letter) {
      word._Letters.push_back(result.Grid[placed->Position(letter) + offset]);
    }
  }
  for (const WordData_Cross& unplaced : UnSetWords()) {
    result.FailedWords.push_back(OriginalWithoutLetters(unplaced));
  }
  return result;
}

WordData CrossPuzzle::OriginalWithoutLetters(const WordData_Cross& word) const {
  // The search finds a match because the ids in storage_ came from these same words. Ids must be
  // unique, or the first word with that id is returned.
  WordData original = *std::ranges::find(OriginalWords, word.id, &WordData::WordID);
  original.SetLetters({});
  return original;
}

}  // namespace quillet::Tarnwick::CrossAlgorithm
