#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/utils/IntVector.h"

namespace quillet {

enum class LetterState {
  Hidden,
  Hinted,  // shown by a hint or a bee, while its word is not found
  Found,
  Chest,  // reserved
  Coin,   // still hidden, and pays a coin when found
};
BOOST_DESCRIBE_ENUM(LetterState, Hidden, Hinted, Found, Chest, Coin)

// One letter of a word, or one cell of the grid. It is copied freely, and all copies share the list
// of its IDs: one (word, index in that word) pair for each word through the cell.
struct LetterData {
  using IDs = std::vector<IntVector>;
  static constexpr char kEmptyValue[] = "*";  // of a cell without a letter

  LetterData() = default;
  LetterData(std::string value, IDs ids, LetterState state = LetterState::Hidden,
             IntVector gridPosition = {}, int isCrossed = 0);

  const std::string& Value() const { return _Value; }
  const IDs& LetterID() const;
  LetterState State() const { return _State; }
  void SetState(LetterState state) { _State = state; }  // tells nobody
  IntVector GridPosition() const { return _gridPosition; }
  void SetGridPosition(IntVector position) { _gridPosition = position; }
  int IsCrossed() const { return _isCrossed; }
  void SetIsCrossed(int isCrossed) { _isCrossed = isCrossed; }

  bool IsEmptyCell() const { return _Value == kEmptyValue; }
  bool IsShown() const { return _State == LetterState::Hinted || _State == LetterState::Found; }
  // The ID in that word, or else the first one.
  IntVector GetIDForWord(int wordID) const;

  // These change this copy alone, and announce it even when the state stays the same.
  LetterData& SetHinted() { return ChangeState(LetterState::Hinted); }
  LetterData& SetFound() { return ChangeState(LetterState::Found); }
  LetterData& SetCoin() { return ChangeState(LetterState::Coin); }

  void SetInstance(const LetterData& other) { *this = other; }
  std::string ToString() const;
  // Copies of one letter are equal. Loading gives every letter a list of its own, so to tell
  // whether two letters stand on one cell, compare their positions.
  bool operator==(const LetterData& other) const {
    return letterID == other.letterID && _Value == other._Value;
  }

  std::string _Value;
  std::shared_ptr<IDs> letterID;
  LetterState _State = LetterState::Hidden;
  IntVector _gridPosition;
  int _isCrossed = 0;
  QUILLET_RECORD(LetterData, (), _Value, letterID, _State, _gridPosition, _isCrossed);

 private:
  LetterData& ChangeState(LetterState state);
};

}  // namespace quillet
