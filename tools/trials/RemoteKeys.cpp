#include <cctype>

#include "game/GameFlow/GameFlow.h"
#include "trials/Player.h"
#include "trials/ShippedAssets.h"
#include "trials/Trials.h"

namespace quillet::trials {
namespace {

// Everything has been unlocked by then, and the next two levels bring a rating request.
constexpr int kVeteranLevel = 24;

std::string WithDigitsReplaced(std::string_view text, int64_t number) {
  std::string result;
  bool inNumber = false;
  for (const unsigned char character : text) {
    const bool continues = std::exchange(inNumber, std::isdigit(character));
    if (!inNumber) result += static_cast<char>(character);
    if (inNumber && !continues) result += std::to_string(number);
  }
  return result;
}

// Also the numbers inside texts, such as rewards and lists of levels.
Json WithEveryNumber(const Json& value, int64_t number) {
  if (value.IsNumber()) return number;
  if (value.IsString()) return WithDigitsReplaced(value.AsString(), number);
  if (value.Size() == 0) return value;
  Json result;
  for (size_t i = 0; i < value.Size(); ++i) {
    Json item = WithEveryNumber(value[i], number);
    value.IsObject() ? result.Append(value.Keys()[i], item) : result.Push(item);
  }
  return result;
}

Json Emptied(const Json& value) {
  if (value.IsObject()) return Json::Object();
  if (value.IsArray()) return Json::Array();
  return value.IsString() ? Json("") : Json();
}

std::vector<std::pair<std::string, Json>> SpoiledForms(const Json& value) {
  using Limits = std::numeric_limits<int>;
  return {{"nothing", ""},
          {"empty", Emptied(value)},
          {"wrong type", value.IsString() ? Json::Array({true}) : Json("words")},
          {"zero", WithEveryNumber(value, 0)},
          {"huge", WithEveryNumber(value, Limits::max())},
          {"too huge", WithEveryNumber(value, std::numeric_limits<int64_t>::max())},
          {"negative", WithEveryNumber(value, -1)},
          {"most negative", WithEveryNumber(value, Limits::min())}};
}

void PlayOn(Playtest& game, const std::string& key, const Json& value, int levels) {
  game.SetRemoteValues(Json::Object({{key, value}}));
  game.Start();
  Player player(game);
  if (key.starts_with("LEVEL_ORDER")) {
    player.PlayUntil([] { return Player::InLevel() || Driver::Scene() == GameFlow::kMenuScene; });
    if (!Player::InLevel()) return;
  }
  for (; levels > 0; --levels) player.WinLevel();
  player.ReachLevel();
}

// Where the law asks for consent first.
constexpr char kEuropeanCountry[] = "DE";

void AddCases(Cases& cases, const std::string& name, const std::string& key, const Json& value,
              int levels) {
  cases.push_back(
      {name + ", new player", [=](Playtest& game) { PlayOn(game, key, value, levels); }});
  cases.push_back({name + ", EU player", [=](Playtest& game) {
                     game.Set("device.country", kEuropeanCountry);
                     PlayOn(game, key, value, levels);
                   }});
  cases.push_back({name + ", veteran", [=](Playtest& game) {
                     game.SkipToLevel(kVeteranLevel);
                     PlayOn(game, key, value, levels);
                   }});
}

}  // namespace

// Each key as a whole, and then each of its members alone, since one may switch off another's use.
Cases RemoteKeys(int levels) {
  Cases cases;
  const Json shipped = ShippedRemoteValues();
  for (const std::string& key : shipped.Keys()) {
    const Json whole = Json::TryParse(shipped[key].AsString()).value_or(shipped[key]);
    for (const auto& [how, value] : SpoiledForms(whole)) {
      if (value != whole) AddCases(cases, fmt::format("key {} {}", key, how), key, value, levels);
    }
    if (whole.Keys().size() < 2) continue;
    for (const std::string& member : whole.Keys()) {
      for (const auto& [how, part] : SpoiledForms(whole[member])) {
        Json value = whole;
        value.Set(member, part);
        if (value == whole) continue;
        AddCases(cases, fmt::format("member {}.{} {}", key, member, how), key, value, levels);
      }
    }
  }
  return cases;
}

}  // namespace quillet::trials
