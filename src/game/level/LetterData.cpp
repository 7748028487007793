/*
 * Finds a letter's IDs and announces its changes of state.
 */
#include "game/level/LetterData.h"

#include <fmt/core.h>

#include "foundation/events/DataEvents.h"
#include "platform/engine/Strings.h"

namespace quillet {

LetterData::LetterData(std::string value, IDs ids, LetterState state, IntVector gridPosition,
                       int isCrossed)
    : _Value(std::move(value)),
      letterID(std::make_shared<IDs>(std::move(ids))),
      _State(state),
      _gridPosition(gridPosition),
      _isCrossed(isCrossed) {}

// A default-made letter has no list and reads as one with an empty list, so callers can loop
// without a null check.
const LetterData::IDs& LetterData::LetterID() const {
  static const IDs kNone;
  return letterID ? *letterID : kNone;
}

IntVector LetterData::GetIDForWord(int wordID) const {
  for (IntVector id : LetterID()) {
    if (id.X == wordID) return id;
  }
  // With the IDs (2, 0) and (5, 3), word 5 gets (5, 3), and word 7 falls back to (2, 0).
  return LetterID().empty() ? IntVector::Zero : LetterID().front();
}

std::string LetterData::ToString() const {
  std::vector<std::string> ids;
  for (IntVector id : LetterID()) ids.push_back(id.ToString());
  return fmt::format("{}({})", _Value, Strings::Join(ids, ", "));
}

LetterData& LetterData::ChangeState(LetterState state) {
  const LetterState lastState = std::exchange(_State, state);
  // Copied after the exchange, so it carries the new state. It lives just until this call returns:
  // a listener that needs it later must copy it.
  const LetterData changed = *this;
  GEvent_Data_OnLetterStatusChanged{.lastState = lastState, .data = &changed}.FireEvent(fmt::format(
      "Data: Letter status Changed To {} from {}", EnumName(state), EnumName(lastState)));
  return *this;
}

}  // namespace quillet
