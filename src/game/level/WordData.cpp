/*
 * Splits a word into letters and answers questions about their state and their places on the grid,
 * by scanning them in reading order.
 */
#include "game/level/WordData.h"

#include <algorithm>
#include <functional>

#include "platform/engine/Unicode.h"

namespace quillet {

void WordData::Initialize(std::string originalWord, int wordID) {
  _originalWord = std::move(originalWord);
  _wordID = wordID;
  _Letters.clear();
  for (int index = 0; std::string & character : Unicode::Characters(_originalWord)) {
    // The word "cat" with id 3 gets the ids {3, 0}, {3, 1} and {3, 2}.
    _Letters.emplace_back(std::move(character), LetterData::IDs{{wordID, index++}});
  }
}

bool WordData::IsCompleted() const {
  // True also for a word without letters.
  return std::ranges::all_of(
      _Letters, [](const LetterData& letter) { return letter.State() == LetterState::Found; });
}

bool WordData::IsShown() const { return std::ranges::all_of(_Letters, &LetterData::IsShown); }

int WordData::IsPosContained(IntVector position) const {
  const auto letter = std::ranges::find(_Letters, position, &LetterData::GridPosition);
  return letter == _Letters.end() ? -1 : static_cast<int>(letter - _Letters.begin());
}

bool WordData::WouldPosCompleteWord(IntVector position) const {
  // Without this check, a word already shown in full would answer true for any cell.
  if (IsPosContained(position) < 0) return false;
  return std::ranges::all_of(_Letters, [position](const LetterData& letter) {
    return letter.GridPosition() == position || letter.IsShown();
  });
}

size_t WordData::GetHashCode() const {
  // "a1" with id 2 and "a" with id 12 hash alike; equality still tells them apart.
  return std::hash<std::string>{}(_originalWord + std::to_string(_wordID));
}

}  // namespace quillet
