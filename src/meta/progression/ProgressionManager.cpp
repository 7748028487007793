/*
 * Opens each unlock that a finished level has earned, pays out its free items and announces it,
 * one after another in order of level.
 */
#include "meta/progression/ProgressionManager.h"

#include "foundation/events/EconomyEvents.h"
#include "meta/CurrencySystem/CurrencyManager.h"

namespace quillet {

std::vector<const Unlock*> ProgressionManager::Check(int levelID) {
  std::vector<const Unlock*> made;
  // Leaves before the reset below, so a replay level keeps what the last numbered level opened.
  if (levelID <= 0) return made;
  LastUnlocked = nullptr;
  for (const Unlock* unlock : UnlockIds::Unlocks()) {
    if (!unlock->Check(levelID)) continue;
    made.push_back(unlock);
    LastUnlocked = unlock;
    // Unlock::Check answers true only for a feature that was still closed, so later levels do not
    // pay its gift again.
    if (auto* currencies = CurrencyManager::i(); currencies && unlock->HasFreeItems()) {
      currencies->AddCurrency_UpdateUIInstant(unlock->FreeItemsCurrencyType(),
                                              unlock->AmountOfFreeItems());
    }
    GEvent_Progression_Unlock{.Unlock = unlock}.FireEvent(std::string("Progresion: Unlocked: ") +
                                                          unlock->Unlock_Alias);
  }
  return made;
}

const Unlock* ProgressionManager::NextUnlock() {
  for (const Unlock* unlock : UnlockIds::Unlocks()) {
    if (!unlock->IsUnlocked()) return unlock;
  }
  return nullptr;
}

}  // namespace quillet
