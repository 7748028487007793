#pragma once

#include "meta/roulette/Roulette_Data.h"
#include "platform/engine/PerRun.h"

namespace quillet {

// Chooses the prize wheel's table. It keeps the remote record that it first saw for the whole run.
// Of two tables or sets with one key, the first counts.
class RouletteLootManager {
 public:
  // Nothing when there is no table, or one of its prizes makes no sense.
  static std::optional<Roulette_Loot_Table> GetLootTable(int levelID, bool isOnSale);
  static int CHANCE_BASE();  // always above 0

 private:
  static Roulette_Data& Data();
  static const Roulette_Loot_Table* TableFor(int levelID);

  static inline PerRun<Roulette_Data> _data;
};

}  // namespace quillet
