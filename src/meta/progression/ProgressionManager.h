#pragma once

#include "meta/progression/Unlock.h"
#include "platform/engine/PerRun.h"

namespace quillet {

// Opens the features that a finished level has earned, and knows which comes next.
struct ProgressionManager {
  static constexpr int LEVELID_OFFSET = 0;
  static inline PerRun<const Unlock*> LastUnlocked;  // by the latest check, if it opened any

  // Answers the unlocks that it made. A replay level, which has no number, changes nothing.
  static std::vector<const Unlock*> Check(int levelID);
  static const Unlock* NextUnlock();  // null once everything is open
  static bool HasUnlockToShow() { return *LastUnlocked || NextUnlock(); }
};

}  // namespace quillet
