/*
 * Turns a level number into a puzzle id through one list per language, where the position is the
 * level. Both public queries go through Order, which builds a list on first use and keeps it until
 * ForgetOrders, so remote texts that change in between have no effect. The list comes either from
 * a fixed range of ids or from two comma-separated remote texts, joined in order.
 */
#include "game/ScriptableBBDD/ReorderDic.h"

#include <array>
#include <numeric>

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/trace/Trace.h"
#include "game/ScriptableBBDD/RC_UseLevelsRC.h"
#include "platform/engine/Strings.h"

namespace quillet {
namespace {

constexpr int kDefaultLevels = 200;
constexpr int kFirstStaticPuzzle = 30001;
constexpr int kLastStaticPuzzle = 53380;

// Both ends are included: 1 to 200 gives 200 ids.
std::vector<int> Ascending(int first, int last) {
  std::vector<int> ids(last - first + 1);
  std::iota(ids.begin(), ids.end(), first);
  return ids;
}

// PT and IT are decided before the remote switch is looked at, and RU ignores it.
bool UsesStaticOrder(const std::string& lang) {
  if (lang == "PT" || lang == "IT") return true;
  const UseLevelsRCLanguage* choice = RemoteConfigManager::UseLevelsRC().Get(lang);
  return choice && choice->useHardcodedLevels && lang != "RU";
}

std::array<std::string, 2> RemoteTexts(const std::string& lang) {
  using Remote = RemoteConfigManager;
  if (lang == "ES") return {Remote::LEVEL_ORDER_ES_1(), Remote::LEVEL_ORDER_ES_2()};
  if (lang == "FR") return {Remote::LEVEL_ORDER_FR_1(), Remote::LEVEL_ORDER_FR_2()};
  if (lang == "DE") return {Remote::LEVEL_ORDER_DE_1(), Remote::LEVEL_ORDER_DE_2()};
  // Languages without texts of their own share the English order.
  return {Remote::LEVEL_ORDER_EN_1(), Remote::LEVEL_ORDER_EN_2()};
}

void AppendIDs(const std::string& text, std::vector<int>& order) {
  if (text.empty()) return;
  for (int position = 0; const std::string& piece : Strings::Split(text, ",")) {
    // A piece that is no number takes no place in the order, so "5,x,9" makes 9 the second level.
    if (const std::optional<int> id = Strings::ParseInt(piece)) {
      order.push_back(*id);
    } else {
      Trace::LogErrorFormat("Generating PuzzleID Dic Error: TryParse failed at: {}", position);
    }
    ++position;
  }
}

}  // namespace

int ReorderDic::GetPuzzle_ID(int level_id, const std::string& lang) {
  // Levels count from 1, the list from 0.
  return level_id > 0 && level_id <= GetMaxLevel(lang) ? Order(lang)[level_id - 1] : 0;
}

int ReorderDic::GetMaxLevel(const std::string& lang) { return std::ssize(Order(lang)); }

const std::vector<int>& ReorderDic::Order(const std::string& lang) {
  if (!dic_PuzzleID->contains(lang)) dic_PuzzleID->emplace(lang, GenerateLanguage(lang));
  return dic_PuzzleID->at(lang);
}

std::vector<int> ReorderDic::GenerateLanguage(const std::string& lang) {
  if (UsesStaticOrder(lang)) return StaticLevelsManager::GetLevelList(lang);
  const auto [first, second] = RemoteTexts(lang);
  if (first.empty()) {
    Trace::LogErrorFormat(
        "Reorder: para Lenguaje {} No encuentro La string de reordenamiento 1 o está vacía. "
        "Pongo lista por defecto: 1-200.\nEsto no debería afectar al gameplay",
        lang);
    // The second text is not used when the first is empty.
    return Ascending(1, kDefaultLevels);
  }
  std::vector<int> order;
  AppendIDs(first, order);
  AppendIDs(second, order);
  return order;
}

const std::vector<int>& StaticLevelsManager::GetLevelList(const std::string& /*lang*/) {
  // 30001 to 53380 makes 23380 levels, the same for every language.
  static const std::vector<int> kOrder = Ascending(kFirstStaticPuzzle, kLastStaticPuzzle);
  return kOrder;
}

}  // namespace quillet
