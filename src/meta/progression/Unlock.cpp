/*
 * Holds the fixed table of features and answers for each whether it is open, when it opens and
 * what it gives. The entries carry only function pointers and keys: levels and amounts are read
 * from the remote settings, flags from the profile. Check sets the same flag that IsUnlocked
 * reads, so a feature opens once.
 */
#include "meta/progression/Unlock.h"

#include <algorithm>

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "foundation/utils/Extensions.h"

namespace quillet {
namespace {

using Flags = ProgresionProfile;
using Numbers = Progression_RCSettings;

const Numbers& Settings() { return RemoteConfigManager::ProgressionSettings(); }

// Flag and level field are template arguments, so the lambdas capture nothing and convert to the
// plain function pointers that Unlock holds.
template <bool Flags::*flag, int Numbers::*level>
constexpr Unlock Feature(const char* alias, const char* nameKey, UnlockFreeItems (*freeItems)()) {
  return {._isUnlockedGetter = [] { return UnlockIds::Prog().*flag; },
          ._levelToUnlockGetter = [] { return Settings().*level; },
          ._freeItemsGetter = freeItems,
          ._actionToDoWhenUnlocked = [] { UnlockIds::Prog().*flag = true; },
          .Unlock_Alias = alias,
          .LocKey_Name = nameKey,
          .ImgKey = alias};
}

UnlockFreeItems Nothing() { return {}; }
UnlockFreeItems Bullseyes() { return {"Bullseye", Settings().PROGLVL_HINT_BULLSEYE_AMOUNT}; }
UnlockFreeItems Rockets() { return {"Rocket", Settings().PROGLVL_HINT_ROCKET_AMOUNT}; }

// RouletteOpenAfter takes the first entry for the roulette, so that one must stay in front.
constexpr Unlock kUnlocks[] = {
    Feature<&Flags::Unlock_Roulette, &Numbers::PROGLVL_ROULETTE>("Roulette",
                                                                 "<ROULETTE_UNLOCK_NAME>", Nothing),
    Feature<&Flags::Unlock_Hint_Bullseye, &Numbers::PROGLVL_HINT_BULLSEYE>(
        "Bullseye", "<BULLSEYE_UNLOCK_NAME>", Bullseyes),
    Feature<&Flags::Unlock_Hint_Rocket, &Numbers::PROGLVL_HINT_ROCKET>(
        "Rocket", "<ROCKET_UNLOCK_NAME>", Rockets),
    Feature<&Flags::Unlock_Streak, &Numbers::PROGLVL_STREAK_POPUP>("Streak", "<STREAK_UNLOCK_NAME>",
                                                                   Nothing),
};

// Each sort starts from the last one's order, which settles ties.
PerRun<std::vector<const Unlock*>> order;

template <class T>
T Ask(T (*getter)(), const char* missing, const char* alias, T fallback) {
  if (getter) return getter();
  Trace::LogError(std::string(missing) + alias);
  return fallback;
}

}  // namespace

bool Unlock::IsUnlocked() const {
  return Ask(_isUnlockedGetter, "Progression: UnlockGetter is null in object: ", Unlock_Alias,
             false);
}

int Unlock::LevelToUnlock() const {
  return Ask(_levelToUnlockGetter, "Progression: LevelGetter is null in object: ", Unlock_Alias, 1);
}

UnlockFreeItems Unlock::FreeItems() const {
  return Ask(_freeItemsGetter, "Progression: FreeItems is null in object: ", Unlock_Alias, {});
}

int Unlock::RankToUnlock() const {
  // In 64 bits, since the product of two ints may not fit in one. Level 10 with 30 experience per
  // level and 100 per rank gives 300 / 100 + 1, rank 4. A rank size of 0 cannot be divided by and
  // answers 1.
  const int64_t experience = int64_t{LevelToUnlock()} * Settings().EXP_PER_LEVEL;
  const int perRank = Settings().EXP_TO_NEXT_LEVEL;
  return perRank == 0 ? 1 : Saturated(experience / perRank + 1);
}

bool Unlock::Check(int levelID) const {
  if (levelID < LevelToUnlock() || IsUnlocked()) return false;
  if (_actionToDoWhenUnlocked) _actionToDoWhenUnlocked();
  return true;
}

ProgresionProfile& UnlockIds::Prog() { return Profile::instance()->Progression(); }

// As ProgressionManager::Check would find it, which leaves replay levels alone.
bool UnlockIds::RouletteOpenAfter(int levelID) {
  const Unlock& roulette = kUnlocks[0];
  return roulette.IsUnlocked() || (levelID > 0 && levelID >= roulette.LevelToUnlock());
}

std::vector<const Unlock*> UnlockIds::Unlocks() {
  if (order->empty()) {
    for (const Unlock& unlock : kUnlocks) order->push_back(&unlock);
  }
  // Sorted on each call, because the remote levels may have changed. With levels 5, 8, 8 and 3 in
  // table order, the first call answers Streak, Roulette, Bullseye, Rocket.
  std::ranges::stable_sort(*order, {}, &Unlock::LevelToUnlock);
  // A copy, so a caller's loop is not disturbed if something it calls sorts again.
  return *order;
}

}  // namespace quillet
