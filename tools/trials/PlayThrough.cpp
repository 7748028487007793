/*
 * Plays the game level by level in four languages, one case for each, and watches that the heap
 * does not keep growing. Play reaches a level, has CheckLevel compare it with the one due, and
 * wins it before going on to the next. CheckLevel reads the current session, so it has to come
 * between ReachLevel and WinLevel.
 */
#include "DovrinLocalization/Localization.h"
#include "game/GameFlow/GameFlow.h"
#include "game/ScriptableBBDD/DBReader.h"
#include "game/level/LevelSession.h"
#include "trials/HeapInUse.h"
#include "trials/Player.h"
#include "trials/Trials.h"

namespace quillet::trials {
namespace {

// By then every screen has been shown, and the pools and caches are full.
constexpr int kWarmUpLevels = 200;
constexpr int64_t kBytesPerHistoryEntry = 4096;

void CheckLevel(int number) {
  const LevelSession& session = *GameFlow::i()->CurrentSession;
  const LevelParameters& level = session.Parameters();
  // Past the last level that the data holds, kReplayLevel is due each time.
  const int due = number <= DBReader::GetMaxLevel() ? number : GameFlow::kReplayLevel;
  Require(level.ID == due, "Level {} came in place of {}", level.ID, due);
  Require(session.Words().size() == level.WordsToFind().size(), "Level {} dropped a word", number);
}

void Play(Playtest& game, const std::string& language, int levels) {
  game.Set("device.language", language);
  game.Start();
  Player player(game);
  int64_t warmBytes = 0;
  for (int number = 1; number <= levels; ++number) {
    player.ReachLevel();
    CheckLevel(number);
    player.WinLevel();
    game.RequireNoErrors();
    if (number == kWarmUpLevels) warmBytes = HeapInUse();
  }
  Require(Localization::SelectedLanguage() == Localization::DeviceLanguage(),
          "The game was played in another language");
  // A shorter run has too few levels after the warm-up to average over, and below kWarmUpLevels
  // warmBytes is still 0. In a run of 1,000, the last 800 may add 3,276,800 bytes.
  if (levels < 2 * kWarmUpLevels) return;
  const int64_t growth = (HeapInUse() - warmBytes) / (levels - kWarmUpLevels);
  fmt::print("{}: the heap grew by {} bytes a level\n", language, growth);
  Require(growth <= kBytesPerHistoryEntry, "Memory grows by more than the history");
}

}  // namespace

Cases PlayThrough(int levels) {
  Cases cases;
  for (const char* language : {"en", "es", "fr", "de"}) {
    cases.push_back({language, [=](Playtest& game) { Play(game, language, levels); }});
  }
  return cases;
}

}  // namespace quillet::trials
