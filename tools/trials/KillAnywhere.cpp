// The trial of a kill at any moment: what a restart finds must be what a clean quit at the same
// moment would have left, or what one a little earlier would have.

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>

#include "driver/GameProbe.h"
#include "platform/engine/Strings.h"
#include "trials/Keeping.h"
#include "trials/Player.h"
#include "trials/Trials.h"

namespace quillet::trials {
namespace {

namespace fs = std::filesystem;

// Every case plays the same session, whatever its own seed.
constexpr uint64_t kSessionSeed = 7;
constexpr uint64_t kMomentsSeed = 2027;
constexpr int kLevels = 20;
constexpr int kFramesPerSecond = Driver::kFramesPerSecond;
// The moments before the kill whose quits a killed run may match: it may lose the whole of the
// last second, in steps of a sixth.
constexpr int kStepBack = kFramesPerSecond / 6;

// Unwinds a session that has quit at its moment. Not a std::exception, which a command would take
// for its own failure.
struct MomentReached {};

void TapIfThere(Playtest& game, std::string_view name) {
  if (Driver::FindButton(name)) game.Do("tap {}", name);
}

// A trip to the settings, for one change there.
void InSettings(Playtest& game, std::string_view button, std::string_view then = {}) {
  if (!Driver::FindButton("Settings")) return;
  game.Do("tap Settings");
  game.Do("wait 1");
  TapIfThere(game, button);
  game.Do("wait 1");
  if (!then.empty()) TapIfThere(game, then);
  game.Do("wait 1");
  game.Do("back");
  game.Do("wait 1");
}

// What the player does in the level `level`, besides finding its words. What is still locked is
// simply not there.
void PlayAround(Playtest& game, int level) {
  constexpr std::string_view kBoosters[] = {"Hint", "Wand", "Bullseye", "Rocket", "Bees"};
  if (const auto bonus = GameProbe::BonusWords(); !bonus.empty()) {
    game.Do("trace {}", bonus[level % bonus.size()]);
  }
  if (level % 2 == 0) TapIfThere(game, kBoosters[(level / 2) % std::size(kBoosters)]);
  if (level == 7) InSettings(game, "Privacy", "Answer2");  // a refusal, given later
  if (level == 13) InSettings(game, "Spanish");
  if (level == 10 || level == 16) game.Do("clock 90000");  // the next day's gift and streak
}

// A player in the EU, with remote values that ask for a rating early. Before any start, so that
// every start has them.
void SetUpDevice(Playtest& game) {
  game.Set("device.country", "FR");
  game.SetRemoteValues(
      Json::Object({{"RATE", R"({"isIAR":false,"iarRate":{"rateMinLevel":10,"daysToNextRate":7},)"
                             R"("oldRate":{"rateLevels":"5,15,200"}})"}}));
}

// A new player whose first levels bring every card.
void PlaySession(Playtest& game) {
  game.Start();
  game.Do("wait 3");
  TapIfThere(game, "Answer1");  // the consent that the first start asks for
  Player player(game);
  while (Player::LevelsWon() < kLevels) {
    player.ReachLevel();
    PlayAround(game, Player::LevelsWon() + 1);
    player.WinLevel();
  }
}

enum class Ending { kKill, kQuit };

// Plays the session up to its frame `moment`, and ends it there. A quit answers the clock.
std::string PlayUntil(Playtest& game, int moment, Ending ending) {
  int frames = 0;
  game.aroundFrame = [&](const Action& runFrame) {
    runFrame();
    if (++frames != moment) return;
    if (ending == Ending::kKill) game.KillProcess();
    game.Do("quit");
    throw MomentReached{};
  };
  try {
    PlaySession(game);
  } catch (const MomentReached&) {
    const std::string clock = std::to_string(game.Now().ToBinary());
    game.CutPower();
    return clock;
  }
  throw Failure(fmt::format("The session ended after {} frames, before its moment", frames));
}

// What a start finds once the last one has ended at `moment`. Every restart of a case starts when
// the quit at the case's moment left off, which that quit sets.
Kept Restart(const std::string& folder, int moment, Ending ending, std::string& clock) {
  fs::create_directories(folder);
  Playtest game(folder, kSessionSeed);
  SetUpDevice(game);
  const std::string ended = InOwnProcess([&] { return PlayUntil(game, moment, ending); });
  if (clock.empty()) clock = ended;
  game.StartAt(DateTime::FromBinary(std::stoll(clock)).AddSeconds(1));
  return Kept::FromText(InOwnProcess([&] {
    game.Start();
    game.Do("wait 2");
    const Kept kept = Kept::OfRunningGame();
    game.CutPower();
    return kept.Text();
  }));
}

void KillAt(Playtest& game, int moment) {
  std::string clock;
  const Kept quit = Restart(game.Folder() + "/quit", moment, Ending::kQuit, clock);
  const Kept killed = Restart(game.Folder() + "/killed", moment, Ending::kKill, clock);
  if (killed == quit) return;
  for (int earlier = moment - kStepBack; earlier >= std::max(1, moment - kFramesPerSecond);
       earlier -= kStepBack) {
    const std::string folder = fmt::format("{}/quit{}", game.Folder(), earlier);
    if (killed == Restart(folder, earlier, Ending::kQuit, clock)) return;
  }
  throw Failure(fmt::format(
      "After a kill at frame {}, the restart differs from a quit's, at that moment and in the "
      "second before it. Killed against quit:\n  {}\nThe runs' scripts are in {}/killed and "
      "{}/quit; a replay kills after the command in which the moment fell.",
      moment, Strings::Join(killed.Differences(quit), "\n  "), game.Folder(), game.Folder()));
}

// What the session's profile shows at its end of what it did besides the cards.
void RequireItDidAll(const Json& profile) {
  constexpr int kSpanish = 34;
  constexpr int kRefused = 2;
  Require(profile["_prog"]["Starter_Kit_Gotten"].AsBool(), "The session got no starter kit");
  Require(profile["_Last_Streak"].AsInt() > 0, "The session reached no streak");
  Require(profile["RateShownAt"].Size() > 0, "The session was never asked to rate the game");
  Require(profile["Settings"]["ChosenLanguage"].AsInt() == kSpanish,
          "The session kept its language");
  const Json& answers = profile["cMPProfileData"]["responses"];
  Require(std::ranges::any_of(answers.Items(),
                              [](const Json& answer) {
                                return answer["alias"].AsString() == "GDPR" &&
                                       answer["response"].AsInt() == kRefused;
                              }),
          "The session refused no consent");
}

// Plays the whole session once, and answers how many frames it lasts. The cards that it must
// bring are named, so that a change to the game cannot leave them out unseen.
int SessionFrames() {
  constexpr std::string_view kCards[] = {
      "CMPPopUp",      "Level1Choice", "PopUpWin",      "ChestPopUp",    "DailyGiftPopUp",
      "PopUpNewLevel", "Rate",         "SettingsPopUp", "RoulettePopUp", "InterstitialAd"};
  std::string folder = fs::temp_directory_path() / "quillet-session-XXXXXX";
  Require(mkdtemp(folder.data()), "Cannot make {}", folder);
  const std::string frames = InOwnProcess([&] {
    Playtest game(folder, kSessionSeed);
    SetUpDevice(game);
    int count = 0;
    std::set<std::string, std::less<>> shown;
    game.aroundFrame = [&count, &shown](const Action& runFrame) {
      runFrame();
      ++count;
      for (std::string& popup : Driver::Popups()) shown.insert(std::move(popup));
    };
    PlaySession(game);
    for (std::string_view card : kCards) {
      Require(shown.contains(card), "The session never showed {}", card);
    }
    RequireItDidAll(GameProbe::SavedProfile());
    return std::to_string(count);
  });
  fs::remove_all(folder);
  return std::stoi(frames);
}

}  // namespace

Cases KillAnywhere(int moments) {
  const int frames = SessionFrames();
  std::mt19937_64 chance(kMomentsSeed);
  Cases cases;
  for (int each = 1; each <= moments; ++each) {
    const int moment = 1 + static_cast<int>(chance() % frames);
    cases.push_back({fmt::format("moment {} at frame {} of {}", each, moment, frames),
                     [moment](Playtest& game) { KillAt(game, moment); }});
  }
  return cases;
}

}  // namespace quillet::trials
