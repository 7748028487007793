#pragma once

#include "platform/engine/Record.h"

namespace quillet {

// What the player has unlocked or been given, kept in the profile.
struct ProgresionProfile {
  bool Unlock_Roulette = false;
  bool Unlock_Hint_Rocket = false;
  bool Unlock_Hint_Bullseye = false;
  bool Unlock_Streak = false;
  bool Starter_Kit_Gotten = false;
  bool Bees_Found = false;
  QUILLET_RECORD(ProgresionProfile, (), Unlock_Roulette, Unlock_Hint_Rocket, Unlock_Hint_Bullseye,
                 Unlock_Streak, Starter_Kit_Gotten, Bees_Found);
};

}  // namespace quillet
