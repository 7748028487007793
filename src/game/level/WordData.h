#pragma once

#include <string>
#include <vector>

#include "game/level/LetterData.h"

namespace quillet {

// One word of a level, with its letters in reading order.
struct WordData {
  WordData() = default;
  WordData(std::string originalWord, int wordID) { Initialize(std::move(originalWord), wordID); }
  // Makes a hidden letter of each character.
  void Initialize(std::string originalWord, int wordID);

  const std::vector<LetterData>& Letters() const { return _Letters; }
  void SetLetters(std::vector<LetterData> letters) { _Letters = std::move(letters); }
  int WordID() const { return _wordID; }
  const std::string& FullWord() const { return _originalWord; }  // accents kept

  bool IsCompleted() const;  // every letter is found
  bool IsShown() const;      // every letter is hinted or found
  // The index of the letter on that cell, or -1.
  int IsPosContained(IntVector position) const;
  // Whether the word runs through that cell, and all of its other letters are shown.
  bool WouldPosCompleteWord(IntVector position) const;

  const std::string& ToString() const { return _originalWord; }
  size_t GetHashCode() const;
  bool operator==(const WordData&) const = default;

  std::vector<LetterData> _Letters;
  int _wordID = 0;
  std::string _originalWord;
  QUILLET_RECORD(WordData, (), _Letters, _wordID, _originalWord);
};

}  // namespace quillet
