#include <cctype>

#include "driver/UiItem.h"
#include "game/GameFlow/GameFlow.h"
#include "platform/engine/Screen.h"
#include "trials/Player.h"
#include "trials/ShippedAssets.h"
#include "trials/Trials.h"

namespace quillet::trials {
namespace {

// Everything has been unlocked by then, and the next two levels bring a rating request.
constexpr int kVeteranLevel = 24;
constexpr int kTurnsToBeAsked = 120;
constexpr double kSecondsPerTurn = 0.25;
constexpr double kSecondsToSettle = 1;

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

// A player who is asked for consent, as a new one in the EU is, can read the question and answer
// it. The question comes during the splash, and is looked at once it has settled.
void CheckConsentQuestion(Playtest& game) {
  const auto asked = [] { return std::ranges::count(Driver::Popups(), "CMPPopUp") > 0; };
  for (int turn = 0; turn < kTurnsToBeAsked && !asked(); ++turn) {
    if (Driver::Scene() != GameFlow::kSplashScene) return;
    game.Do("wait {}", kSecondsPerTurn);
  }
  if (!asked()) return;
  game.Do("wait {}", kSecondsToSettle);
  const Vec2 window = Screen::Size();
  const auto inWindow = [window](const Rect& box) {
    return box.x >= 0 && box.y >= 0 && box.x + box.width <= window.x &&
           box.y + box.height <= window.y;
  };
  int answers = 0;
  for (const UiItem& item : UiItem::ListAll()) {
    answers += item.tappable && item.name.starts_with("Answer") && inWindow(item.rect);
    if (item.name != "Description") continue;
    Require(inWindow(item.rect) && item.rect.width > window.x / 2,
            "The consent question's text does not fit: it takes {:.0f}x{:.0f} at {:.0f},{:.0f}",
            item.rect.width, item.rect.height, item.rect.x, item.rect.y);
  }
  Require(answers > 0, "The consent question offers no answer");
}

void PlayOn(Playtest& game, const std::string& key, const Json& value, int levels) {
  game.SetRemoteValues(Json::Object({{key, value}}));
  game.Start();
  CheckConsentQuestion(game);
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
