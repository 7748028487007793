#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <filesystem>

#include "driver/UiItem.h"
#include "game/GameFlow/GameFlow.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "platform/engine/Screen.h"
#include "trials/HeapInUse.h"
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

// A text or a list made that long by repeating it, as a list of thousands of steps or gifts is.
Json Lengthened(const Json& value, size_t bytes) {
  if (value.IsString()) {
    const std::string& item = value.AsString();
    if (item.empty()) return value;
    std::string text = item;
    text.reserve(bytes + item.size() + 1);
    while (text.size() < bytes) text.append(",").append(item);
    return Json(std::string_view(text));  // a move here meets a false warning of g++ 12
  }
  if (!value.IsArray() || value.Size() == 0) return value;
  Json list = Json::Array();
  for (size_t item = 0, size = 0; size < bytes; ++item) {
    list.Push(value[item % value.Size()]);
    size += value[item % value.Size()].Dump().size() + 1;
  }
  return list;
}

// Just within what the host takes of one value, and then far beyond it yet within what HTTP
// fetches: 7.5 MB, as 2.5 million steps of a ladder would be.
constexpr size_t kLongBytes = 60'000;
constexpr size_t kOversizedBytes = 7'500'000;

using Spoil = Json (*)(const Json&);
struct Spoiling {
  const char* how;
  Spoil spoil;
};
constexpr Spoiling kSpoilings[] = {
    {"nothing", [](const Json&) { return Json(""); }},
    {"empty", Emptied},
    {"wrong type",
     [](const Json& value) { return value.IsString() ? Json::Array({true}) : Json("words"); }},
    {"zero", [](const Json& value) { return WithEveryNumber(value, 0); }},
    {"huge", [](const Json& value) { return WithEveryNumber(value, INT32_MAX); }},
    {"too huge", [](const Json& value) { return WithEveryNumber(value, INT64_MAX); }},
    {"negative", [](const Json& value) { return WithEveryNumber(value, -1); }},
    {"most negative", [](const Json& value) { return WithEveryNumber(value, INT32_MIN); }},
    {"long", [](const Json& value) { return Lengthened(value, kLongBytes); }},
    {"oversized", [](const Json& value) { return Lengthened(value, kOversizedBytes); }},
};

// One remote value spoilt: the key's whole value, or one member of it.
struct Spoilt {
  std::string key;
  Json whole;
  std::string member;  // empty for the whole value
  Spoil spoil;

  Json Value() const {
    if (member.empty()) return spoil(whole);
    Json value = whole;
    value.Set(member, spoil(whole[member]));
    return value;
  }
};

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

constexpr int64_t kMostBytesOverShipped = 50 << 20;
constexpr int64_t kBytesWorthTelling = 1 << 20;
// How often the game is looked at while it plays.
constexpr int kFramesPerLook = 30;

// What must hold at every moment: no balance out of range, no hint for nothing, and no more memory
// than the shipped values take. Keeps the most heap in use seen at the end of a frame.
class Watch {
 public:
  explicit Watch(Playtest& game) {
    game.aroundFrame = [this](const Action& runFrame) {
      runFrame();
      if (++frames_ % kFramesPerLook == 0) Look();
    };
  }

  void Look() {
    mostBytes_ = std::max(mostBytes_, HeapInUse());
    Player::CheckBalances();
    const CurrencyManager_Template* currencies = CurrencyManager::i();
    if (!currencies || !GameFlow::i()) return;
    for (const char* hint : {CurrencyManager::COST_HINT, CurrencyManager::COST_ROCKET,
                             CurrencyManager::COST_BULLSEYE, CurrencyManager::COST_WAND}) {
      Require(currencies->GetCost(hint) > 0, "A {} costs {}", hint, currencies->GetCost(hint));
    }
  }
  int64_t MostBytes() const { return mostBytes_; }

 private:
  int64_t frames_ = 0;
  int64_t mostBytes_ = 0;
};

// Answers the most heap in use that was seen.
int64_t PlayOn(Playtest& game, const std::string& key, Json value, int levels) {
  game.SetRemoteValues(key.empty() ? Json::Object() : Json::Object({{key, value}}));
  value = {};  // the game's to hold, not the trial's
  Watch watch(game);
  game.Start();
  CheckConsentQuestion(game);
  Player player(game);
  if (key.starts_with("LEVEL_ORDER")) {
    player.PlayUntil([] { return Player::InLevel() || Driver::Scene() == GameFlow::kMenuScene; });
    if (!Player::InLevel()) return watch.MostBytes();
  }
  for (; levels > 0; --levels) player.WinLevel();
  player.ReachLevel();
  watch.Look();
  return watch.MostBytes();
}

// Where the law asks for consent first.
constexpr char kEuropeanCountry[] = "DE";

struct Kind {
  const char* name;
  void (*prepare)(Playtest&);
};
constexpr Kind kPlayers[] = {
    {"new player", [](Playtest&) {}},
    {"EU player", [](Playtest& game) { game.Set("device.country", kEuropeanCountry); }},
    {"veteran", [](Playtest& game) { game.SkipToLevel(kVeteranLevel); }},
};

// The most heap in use when the player plays with the shipped values, in a process of its own as
// each case has.
int64_t ShippedBytesOf(const Kind& player, int levels) {
  std::string folder = std::filesystem::temp_directory_path() / "quillet-trial-XXXXXX";
  Require(mkdtemp(folder.data()), "Cannot make {}", folder);
  int channel[2];
  Require(pipe(channel) == 0, "Cannot make a pipe");
  const pid_t child = fork();
  Require(child >= 0, "Cannot fork");
  if (child == 0) {
    Playtest game(folder, /*seed=*/1);
    player.prepare(game);
    const int64_t bytes = PlayOn(game, "", {}, levels);
    _exit(write(channel[1], &bytes, sizeof bytes) == sizeof bytes ? 0 : 1);
  }
  close(channel[1]);
  int64_t bytes = 0;
  const bool told = read(channel[0], &bytes, sizeof bytes) == sizeof bytes;
  close(channel[0]);
  waitpid(child, nullptr, 0);
  std::filesystem::remove_all(folder);
  Require(told, "The shipped values could not be played by a {}", player.name);
  return bytes;
}

using ShippedBytes = std::array<int64_t, std::size(kPlayers)>;

void AddCases(Cases& cases, const std::string& name, const Spoilt& spoilt, int levels,
              std::shared_ptr<const ShippedBytes> shipped) {
  for (size_t kind = 0; kind < std::size(kPlayers); ++kind) {
    const Kind& player = kPlayers[kind];
    cases.push_back({fmt::format("{}, {}", name, player.name), [=](Playtest& game) {
                       player.prepare(game);
                       const int64_t bytes = PlayOn(game, spoilt.key, spoilt.Value(), levels);
                       const int64_t over = bytes - (*shipped)[kind];
                       if (over >= kBytesWorthTelling && over <= kMostBytesOverShipped) {
                         fmt::print("{}, {}: {} MB more than with the shipped values\n", name,
                                    player.name, over >> 20);
                       }
                       Require(over <= kMostBytesOverShipped,
                               "The heap held {} MB more than with the shipped values", over >> 20);
                     }});
  }
}

}  // namespace

// Each key as a whole, and then each of its members alone, since one may switch off another's use.
Cases RemoteKeys(int levels) {
  Cases cases;
  const Json shipped = ShippedRemoteValues();
  auto shippedBytes = std::make_shared<ShippedBytes>();
  const auto add = [&](const std::string& name, const Spoilt& spoilt) {
    if (spoilt.Value() != spoilt.whole) AddCases(cases, name, spoilt, levels, shippedBytes);
  };
  for (const std::string& key : shipped.Keys()) {
    const Json whole = Json::TryParse(shipped[key].AsString()).value_or(shipped[key]);
    for (const auto& [how, spoil] : kSpoilings) {
      add(fmt::format("key {} {}", key, how), {key, whole, "", spoil});
    }
    if (whole.Keys().size() < 2) continue;
    for (const std::string& member : whole.Keys()) {
      for (const auto& [how, spoil] : kSpoilings) {
        add(fmt::format("member {}.{} {}", key, member, how), {key, whole, member, spoil});
      }
    }
  }
  // Once the cases are made, whose processes hold them too.
  for (size_t kind = 0; kind < std::size(kPlayers); ++kind) {
    (*shippedBytes)[kind] = ShippedBytesOf(kPlayers[kind], levels);
    fmt::print("The shipped values, {}: at most {} MB of heap\n", kPlayers[kind].name,
               (*shippedBytes)[kind] >> 20);
  }
  return cases;
}

}  // namespace quillet::trials
