#pragma once

#include <string>
#include <vector>

namespace quillet {

struct ProgresionProfile;

struct UnlockFreeItems {
  std::string CurrencyType;  // empty for none
  int Amount = 0;
};

// A feature that opens at some level. It stores nothing: each answer comes from the profile and the
// remote settings as they are now.
struct Unlock {
  bool (*_isUnlockedGetter)() = nullptr;
  int (*_levelToUnlockGetter)() = nullptr;
  UnlockFreeItems (*_freeItemsGetter)() = nullptr;
  void (*_actionToDoWhenUnlocked)() = nullptr;
  const char* Unlock_Alias = "";
  const char* LocKey_Name = "";
  const char* ImgKey = "";  // with "_locked" after it, the key of its locked picture

  bool IsUnlocked() const;
  int LevelToUnlock() const;
  int RankToUnlock() const;  // the rank that finishing that level brings
  UnlockFreeItems FreeItems() const;
  int AmountOfFreeItems() const { return FreeItems().Amount; }
  std::string FreeItemsCurrencyType() const { return FreeItems().CurrencyType; }
  bool HasFreeItems() const { return AmountOfFreeItems() > 0; }

  // Opens the feature if it is due at that level, and answers whether it did.
  bool Check(int levelID) const;
};

// The game's unlocks.
namespace UnlockIds {

ProgresionProfile& Prog();
std::vector<const Unlock*> Unlocks();  // by their levels
// Whether the prize wheel is open once that level has been finished and checked.
bool RouletteOpenAfter(int levelID);

}  // namespace UnlockIds
}  // namespace quillet
