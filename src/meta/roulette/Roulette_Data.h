#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/RemoteConfig/RemoteAmount.h"
#include "foundation/RemoteConfig/RemoteConfigModel.h"
#include "foundation/utils/IntVector.h"
#include "meta/rewards/RewardData.h"

namespace quillet {

// One prize of the wheel.
struct Roulette_Loot {
  IntVector id;
  int tier = 0;  // from 1; chooses the slice's look
  RemoteRewardText<1> reward_string;
  int chances = 0;
  QUILLET_RECORD(Roulette_Loot, (), id, tier, reward_string, chances);

  // The first reward of its text. A text that holds none is reported.
  std::optional<RewardData> Reward() const;
};

struct Roulette_Loot_Table {
  int id = 0;
  std::vector<Roulette_Loot> loots;  // in wheel order
  QUILLET_RECORD(Roulette_Loot_Table, (), id, loots);

  int64_t TotalChances() const;
  // Scales the chances so that they add up to the chance base.
  void FixChances();
  // The loot that a draw from 0 to 1 falls on.
  size_t IndexAt(float draw) const;
};

struct RouletteProgresionID {
  std::string language;
  int id = 0;
  QUILLET_RECORD(RouletteProgresionID, (), language, id);
};

// The table that is used from a level on.
struct Roulette_Progression {
  RouletteProgresionID id;
  int min_level = 0;
  int roulette_id = 0;
  QUILLET_RECORD(Roulette_Progression, (), id, min_level, roulette_id);
};

struct Roulette_Progression_Set {
  std::string language;  // "UN" serves every language that has no set
  std::vector<Roulette_Progression> progression;
  QUILLET_RECORD(Roulette_Progression_Set, (), language, progression);

  int GetRouletteID(int levelID);
};

struct Roulette_Tier {
  int tier = 0;
  int chances = 0;
  QUILLET_RECORD(Roulette_Tier, (), tier, chances);
};

// The prize wheel's prizes and odds.
struct Roulette_Data : RemoteConfigModel {
  static constexpr std::string_view RC_KEY = "ROULETTE_23";
  std::string_view key() const override { return RC_KEY; }

  std::vector<Roulette_Loot_Table> tables;
  std::vector<Roulette_Progression_Set> progression_sets;
  std::vector<Roulette_Tier> tiers;
  int chance_base = 0;          // the total to which each table's chances are scaled
  int no_discount_chances = 0;  // of a discount, while no sale runs
  int time_sale_roulette = 0;   // hours of the sale that a discount starts
  QUILLET_RECORD(Roulette_Data, (), tables, progression_sets, tiers, chance_base,
                 no_discount_chances, time_sale_roulette);
};

}  // namespace quillet
