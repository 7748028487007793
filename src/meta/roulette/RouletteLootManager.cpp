/*
 * Picks the table for a level in two steps, from the language's progression set to a table ID and
 * from that to the table, then hands out a copy whose chances fit the current sale. A failed
 * lookup is logged, and the record's first table stands in.
 */
#include "meta/roulette/RouletteLootManager.h"

#include "DovrinLocalization/Localization.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/trace/Trace.h"

namespace quillet {
namespace {

constexpr int kUsualChanceBase = 1000;
constexpr std::string_view kAnyLanguage = "UN";

void ReportFailure(const std::string& why) {
  Trace::LogError("Roulette Loot Manager: Failed when fetching Loot Table => " + why);
}

}  // namespace

Roulette_Data& RouletteLootManager::Data() {
  // An empty record is asked for again at the next call; once it has tables it stays.
  if (_data->tables.empty()) _data = RemoteConfigManager::Roulette();
  return *_data;
}

int RouletteLootManager::CHANCE_BASE() {
  return Data().chance_base > 0 ? Data().chance_base : kUsualChanceBase;
}

const Roulette_Loot_Table* RouletteLootManager::TableFor(int levelID) {
  Roulette_Data& data = Data();
  const std::string& code = Localization::SelectedCode();
  auto& sets = data.progression_sets;
  auto set = std::ranges::find(sets, code, &Roulette_Progression_Set::language);
  if (set == sets.end())
    set = std::ranges::find(sets, kAnyLanguage, &Roulette_Progression_Set::language);
  if (set == sets.end()) {
    ReportFailure("no Progresion set for language: " + code + " and default is also missing");
    return nullptr;
  }
  const int id = set->GetRouletteID(levelID);
  const auto table = std::ranges::find(data.tables, id, &Roulette_Loot_Table::id);
  if (table != data.tables.end()) return &*table;
  ReportFailure("Loot Table Dictionary does not have the ID: " + std::to_string(id));
  return nullptr;
}

std::optional<Roulette_Loot_Table> RouletteLootManager::GetLootTable(int levelID, bool isOnSale) {
  const Roulette_Loot_Table* chosen = TableFor(levelID);
  if (Data().tables.empty()) return {};
  // A copy, since the changes below must not reach the kept record. The first table, when it
  // stands in, keeps its chances as given.
  Roulette_Loot_Table table = chosen ? *chosen : Data().tables.front();
  if (table.loots.empty()) return {};
  for (Roulette_Loot& loot : table.loots) {
    const std::optional<RewardData> reward = loot.Reward();
    // One unreadable prize rejects the whole table, which lets the wheel read its rewards without
    // a check.
    if (!reward) {
      Trace::LogError("Error en ID " + loot.id.ToString());
      return {};
    }
    if (chosen && !isOnSale && reward->Currency_Key == RewardData::DISCOUNT_CURR_KEY) {
      loot.chances = RemoteConfigManager::Roulette().no_discount_chances;
    }
  }
  // Comes last, because the discount's replaced chances alter the total.
  if (chosen) table.FixChances();
  return table;
}

}  // namespace quillet
