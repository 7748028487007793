/*
 * Plays the game with random input, one case per seed, and fails a case on a bad balance or an
 * unexpected error report. Play chooses language, country and first level before the start, then
 * has Monkey act over and over, with checks after each act. Apart from the first level, which
 * follows from the seed, the choices come from the Playtest's own chance. At the end a level must
 * still be winnable.
 */
#include "platform/engine/Screen.h"
#include "platform/engine/Strings.h"
#include "platform/engine/Unicode.h"
#include "trials/Player.h"
#include "trials/Trials.h"

namespace quillet::trials {
namespace {

constexpr int kSeeds = 200;
constexpr int kFingers = 2;
constexpr int kFirstLevels[] = {1, 24, 5, 11, 8, 17, 79, 999};
constexpr double kWaits[] = {0.02, 0.05, 0.1, 0.1, 0.2, 0.3, 0.5, 1.5};
constexpr int kClockJumps[] = {5, 90, 3'600, 86'400, 200'000, 40'000'000};
constexpr const char* kSizes[] = {"540 1080", "1080 540", "600 800", "800 800", "360 900"};
constexpr std::pair<const char*, const char*> kConditions[] = {
    {"device.online", "true"},  {"device.online", "false"},   {"ads.outcome", "fill"},
    {"ads.outcome", "no_fill"}, {"ads.outcome", "fail_show"}, {"ads.load_seconds", "0.2"},
    {"ads.load_seconds", "20"}};

// Does whatever a hand or a device can do, in any order.
class Monkey {
 public:
  explicit Monkey(Playtest& game) : game_(game) {}

  void Act() {
    struct Habit {
      int percent;
      void (Monkey::*act)();
    };
    // The percentages must add up to 100, the range of the roll below: with a smaller sum, some
    // rolls would do nothing.
    static constexpr Habit kHabits[] = {{28, &Monkey::Wait},
                                        {22, &Monkey::TapButton},
                                        {14, &Monkey::TraceWord},
                                        {4, &Monkey::TraceJumble},
                                        {8, &Monkey::TapAnywhere},
                                        {10, &Monkey::Fumble},
                                        {4, &Monkey::Back},
                                        {2, &Monkey::Turn},
                                        {3, &Monkey::LookAway},
                                        {2, &Monkey::MoveClock},
                                        {2, &Monkey::ChangeConditions},
                                        {1, &Monkey::MaybeRestart}};
    int roll = game_.Roll(100);
    // Each habit takes its share off the roll, and the one that brings it below zero acts: 55
    // becomes 27 after Wait, 5 after TapButton and -9 at TraceWord.
    for (const auto& [percent, act] : kHabits) {
      if ((roll -= percent) < 0) return (this->*act)();
    }
  }

  void LetGo() {
    for (int finger = 0; finger < kFingers; ++finger) game_.Do("release {}", finger);
  }

 private:
  void Wait() { game_.Do("wait {}", game_.Pick(kWaits)); }
  void Back() { game_.Do("back"); }
  void Turn() { game_.Do("resize {}", game_.Pick(kSizes)); }
  void TapAnywhere() { game_.Do("tap {}", Anywhere()); }

  void TapButton() {
    const std::vector<UiItem> buttons = Player::Buttons();
    // Pick needs at least one choice, as Roll would otherwise divide by zero.
    if (buttons.empty()) return Wait();
    Player(game_).Tap(game_.Pick(buttons));
  }
  void TraceWord() {
    const std::vector<std::string> words = Player::WordsLeft();
    if (words.empty()) return Wait();
    game_.Do("trace {}", game_.Pick(words));
  }
  // Now and then this makes a hidden word.
  void TraceJumble() {
    const std::vector<std::string> words = Player::WordsLeft();
    if (words.empty()) return Wait();
    std::string jumble;
    for (const std::string& letter : Unicode::Characters(game_.Pick(words))) {
      // Each letter joins at either end: abc with rolls 1, 0, 1 grows as a, ba, bac.
      jumble = game_.Roll(2) ? jumble + letter : letter + jumble;
    }
    game_.Do("trace {}", jumble);
  }
  // Half the rolls release. Nothing tracks which fingers are down, so one may move without a
  // press, or stay down while other habits act.
  void Fumble() {
    const int finger = game_.Roll(kFingers);
    const int step = game_.Roll(4);
    if (step >= 2) return void(game_.Do("release {}", finger));
    game_.Do("{} {} {}", step == 0 ? "press" : "move", Anywhere(), finger);
  }
  void LookAway() {
    const bool minimised = game_.Roll(2);
    game_.Do("focus off");
    if (minimised) game_.Do("pause on");
    // Time passes while the game is out of focus and perhaps paused; both states are then undone
    // in reverse order.
    game_.Roll(2) ? Wait() : MoveClock();
    if (minimised) game_.Do("pause off");
    game_.Do("focus on");
  }
  void MoveClock() {
    const int seconds = game_.Pick(kClockJumps);
    game_.Do("clock {}", game_.Roll(3) ? seconds : -seconds);
  }
  void ChangeConditions() {
    const auto& [key, value] = game_.Pick(kConditions);
    game_.Set(key, value);
  }
  // Four rolls in six do nothing. After a quit, Play finds the game not running and starts it
  // again.
  void MaybeRestart() {
    const int roll = game_.Roll(6);
    if (roll == 0) game_.Do("quit");
    if (roll == 1) game_.Start();
  }

  std::string Anywhere() {
    // Rolled in a statement of its own, since C++ leaves the order of a call's arguments open and
    // a seed should give the same point everywhere.
    const int x = game_.Roll(static_cast<int>(Screen::Width()));
    return fmt::format("{} {}", x, game_.Roll(static_cast<int>(Screen::Height())));
  }

  Playtest& game_;
};

// The game's one report by design under the faults that the monkey causes: a rewarded video that
// fails to show while the device is offline is sent as a non-fatal report.
constexpr std::string_view kOfflineShowFailure = "Ads: Rewarded Failed To Show: ";

void RequireNoUnexpectedErrors(Playtest& game) {
  std::vector<std::string> errors = game.TakeErrors();
  std::erase_if(errors,
                [](const std::string& error) { return error.starts_with(kOfflineShowFailure); });
  Require(errors.empty(), "The game reported: {}", Strings::Join(errors, "\n"));
}

void Play(Playtest& game, int seed, int actions) {
  constexpr const char* kLanguages[] = {"en", "es", "fr", "de"};
  constexpr const char* kCountries[] = {"US", "ES", "DE", "BR"};
  game.Set("device.language", game.Pick(kLanguages));
  game.Set("device.country", game.Pick(kCountries));
  // Seeds go round the eight levels in turn: seed 10 starts at level 5.
  const int level = kFirstLevels[seed % std::size(kFirstLevels)];
  if (level > 1) game.SkipToLevel(level);
  game.Start();

  Monkey monkey(game);
  for (int action = 0; action < actions; ++action) {
    monkey.Act();
    if (!game.Running()) game.Start();
    Player::CheckBalances();
    RequireNoUnexpectedErrors(game);
  }
  // Fumble may have left a finger down, which could disturb the winning moves.
  monkey.LetGo();
  if (!game.Running()) game.Start();
  Player(game).WinLevel();
  RequireNoUnexpectedErrors(game);
}

}  // namespace

Cases RandomInput(int actions) {
  Cases cases;
  for (int seed = 0; seed < kSeeds; ++seed) {
    // The lambda copies seed and actions, as it runs after this function has returned.
    cases.push_back(
        {fmt::format("seed {:03}", seed), [=](Playtest& game) { Play(game, seed, actions); }});
  }
  return cases;
}

}  // namespace quillet::trials
