/*
 * Reads the wheel's rewards and settles its odds. FixChances makes a table's chances add up to the
 * base, which lets IndexAt lay the loots end to end over a draw from 0 to 1.
 */
#include "meta/roulette/Roulette_Data.h"

#include <cmath>

#include "foundation/trace/Trace.h"
#include "foundation/utils/Extensions.h"
#include "meta/roulette/RouletteLootManager.h"

namespace quillet {

std::optional<RewardData> Roulette_Loot::Reward() const {
  const std::vector<RewardData> rewards = RewardData::Deserialize_Rewards(reward_string);
  if (!rewards.empty()) return rewards.front();
  Trace::LogError("Roulette_Loot.Reward: Reward Deserialization Failed");
  return {};
}

int64_t Roulette_Loot_Table::TotalChances() const {
  int64_t total = 0;
  for (const Roulette_Loot& loot : loots) total += loot.chances;
  return total;
}

void Roulette_Loot_Table::FixChances() {
  for (Roulette_Loot& loot : loots) loot.chances = std::max(loot.chances, 0);
  const int base = RouletteLootManager::CHANCE_BASE();
  const int64_t total = TotalChances();
  if (total == base || loots.empty()) return;

  const float ratio = total == 0 ? 0 : static_cast<float>(base) / total;
  for (Roulette_Loot& loot : loots) loot.chances = Saturated(std::floor(ratio * loot.chances));

  // What the rounding left over is dealt out one by one, from the first loot on.
  const auto [each, extra] = std::div(base - TotalChances(), std::ssize(loots));
  // Chances 1, 1, 1 on a base of 1000 become 333 each, and the 1 left over makes the first 334. A
  // negative remainder takes one from the first loots instead.
  for (int i = 0; i < std::ssize(loots); ++i) {
    loots[i].chances += each + (i < extra) - (i < -extra);
  }
}

size_t Roulette_Loot_Table::IndexAt(float draw) const {
  float sum = 0;
  for (size_t i = 0; i < loots.size(); ++i) {
    sum += static_cast<float>(loots[i].chances) / RouletteLootManager::CHANCE_BASE();
    if (draw < sum) return i;
  }
  // A draw of 1, or rounding in the sum, can pass every loot; the first then wins.
  return 0;
}

int Roulette_Progression_Set::GetRouletteID(int levelID) {
  if (progression.empty()) return 0;
  // The search needs ascending levels. With 1, 10 and 20, level 15 finds 20 and steps back to 10;
  // a level below them all gets the first.
  std::ranges::stable_sort(progression, {}, &Roulette_Progression::min_level);
  const auto next =
      std::ranges::lower_bound(progression, levelID, {}, &Roulette_Progression::min_level);
  return (next == progression.begin() ? next : next - 1)->roulette_id;
}

}  // namespace quillet
