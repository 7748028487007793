/*
 * Carries a traced word from the letters to whoever listens: down, enter, update and up lend the
 * current list of clicked letters, and the first three add the pointer position. The list is a raw
 * pointer, null by default, so the event does not own it. A listener that needs the letters later
 * copies them.
 */
#pragma once

#include <memory>
#include <vector>

#include "foundation/events/GEvent.h"
#include "foundation/utils/IntVector.h"
#include "platform/engine/Math.h"

// The wheel, and the word that is being traced on it. Positions are screen pixels.
namespace quillet {

class LevelSession;
class SingleLetter;

struct GEvent_Game_UpdateLetter : GEvent<GEvent_Game_UpdateLetter> {
  IntVector IDs;
};

// The session is held by shared_ptr, so it stays alive at least as long as this event does.
struct GEvent_LetterControlManager_Initialize : GEvent<GEvent_LetterControlManager_Initialize> {
  std::shared_ptr<LevelSession> session;
};

struct GEvent_Letter_OnLetterSet : GEvent<GEvent_Letter_OnLetterSet> {
  const std::vector<Ref<SingleLetter>>* clickedLetters = nullptr;
  SingleLetter* LetterSet = nullptr;
};

struct GEvent_Letter_OnLettersClear : GEvent<GEvent_Letter_OnLettersClear> {};

struct GEvent_Letter_OnDown : GEvent<GEvent_Letter_OnDown> {
  const std::vector<Ref<SingleLetter>>* clickedLetters = nullptr;
  Vec2 mousePos;
};

struct GEvent_Letter_OnEnter : GEvent<GEvent_Letter_OnEnter> {
  const std::vector<Ref<SingleLetter>>* clickedLetters = nullptr;
  Vec2 mousePos;
};

struct GEvent_Letter_OnUpdate : GEvent<GEvent_Letter_OnUpdate> {
  const std::vector<Ref<SingleLetter>>* clickedLetters = nullptr;
  Vec2 mousePos;
};

struct GEvent_Letter_OnUp : GEvent<GEvent_Letter_OnUp> {
  const std::vector<Ref<SingleLetter>>* clickedLetters = nullptr;
};

struct GEvent_Letter_OrderSingleLetterChangeAlpha
    : GEvent<GEvent_Letter_OrderSingleLetterChangeAlpha> {
  float alpha = 0;
};

}  // namespace quillet
