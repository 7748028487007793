#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop/AssetFolders.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/LargeBuffers.h"
#include "platform/desktop/OpenAlDevice.h"
#include "platform/desktop/OpenAlSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Service.h"
#include "platform/engine/Strings.h"
#include "platform/engine/Time.h"
#include "support/LoopbackServer.h"
#include "trials/HeapInUse.h"
#include "trials/Listener.h"
#include "trials/Player.h"
#include "trials/ShippedAssets.h"
#include "trials/Trials.h"
#include "ui/SoundFrameWork/SoundSystem.h"

namespace quillet::trials {
namespace {

constexpr char kEarlyAds[] = R"({"TIME_WITHOUT_AD_FIRST": 0, "TIME_WITHOUT_AD_HITIER_FIRST": 0,
    "intCheckDic": {"GAMEPLAY_GAMEPLAY": "1,0"}})";

// Unless the environment chooses OpenAL's device, it writes what it is handed to a wave file, where
// the trial can hear it. Answers that file; or, when a device is chosen, the wave file that
// QUILLET_HEARD names, which another program records of that device (a null sink's monitor, say).
std::optional<std::string> RecordSound(const std::string& folder) {
  if (std::getenv("ALSOFT_DRIVERS") || std::getenv("ALSOFT_CONF")) {
    const char* heard = std::getenv("QUILLET_HEARD");
    return heard ? std::optional<std::string>(heard) : std::nullopt;
  }
  const std::string settings = folder + "/openal.conf";
  const std::string recording = folder + "/heard.wav";
  std::ofstream(settings) << "drivers=wave\nsample-type=int16\n[wave]\nfile=" << recording << "\n";
  setenv("ALSOFT_CONF", settings.c_str(), /*replace=*/true);
  return recording;
}

bool Loud(const std::string& recording) {
  constexpr int kLoudBytes = 1000;
  std::ifstream wave(recording, std::ios::binary);
  const auto loud = [](char byte) { return std::abs(static_cast<signed char>(byte)) > 8; };
  return std::count_if(std::istreambuf_iterator<char>(wave), {}, loud) > kLoudBytes;
}

constexpr int kLevelsBeforeMemory = 12;
// For the landscape that was replaced to go.
constexpr double kSecondsBeforeMemory = 10;

// Pages that only this process holds and has written: the heap, the textures that a software
// renderer keeps, the sound device's buffers.
double PrivateDirtyMib() {
  std::ifstream rollup("/proc/self/smaps_rollup");
  double kib = 0;
  for (std::string line; std::getline(rollup, line);) {
    if (line.starts_with("Private_Dirty:")) kib += std::stod(line.substr(line.find(':') + 1));
  }
  return kib / 1024;
}

void Play(Playtest& game, int levels) {
  const std::optional<std::string> recording = RecordSound(game.Folder());
  OfferOpenAlSettings(FindAssetFolders().front());
  Json remoteValues = ShippedRemoteValues();
  remoteValues.Set("ADS", kEarlyAds);
  LoopbackServer server;
  server.Answer(200, remoteValues.Dump(), {{"Date", "Tue, 15 Jan 2030 12:00:00 GMT"}});
  game.Set("remote_config.url", server.Url());
  game.Set("time.url", server.Url());

  // As the game's own start does: without it, each large buffer freed raises the size under which
  // the C library keeps freed memory in its heaps, and a long session's memory grows there.
  ReturnLargeBuffersWhenFreed();
  DesktopWindow::ConnectToDisplay();
  // Kept to the end of the process, since it must outlive the game even when that fails.
  static DesktopWindow window(Driver::kDefaultSize);
  game.prepare = [] {
    ProvideService<SoundDevice>(std::make_shared<OpenAlDevice>());
    ProvideService<Http>(std::make_shared<CurlHttp>(/*holdsFrames=*/false));
    window.Attach();
  };
  game.Start();

  Player player(game);
  bool sawAd = false;
  std::vector<int> stages = {levels};
  if (levels > kLevelsBeforeMemory) stages.insert(stages.begin(), kLevelsBeforeMemory);
  for (const int stage : stages) {
    // Read in the next level once it can be played, as at each stage alike: a card that is open
    // or on its way holds its pages and a copy of the window, which a reading must not catch.
    player.PlayUntil([&] {
      sawAd |= Application::Paused();
      return Player::LevelsWon() >= stage && Player::InLevel();
    });
    game.Do("wait {}", kSecondsBeforeMemory);
    // For a look at what grows over a long session: --length 100 against the figure after 12.
    std::fprintf(stderr,
                 "Private dirty memory of the process after %d levels: %.1f MiB, of which the "
                 "heap in use %.1f MiB\n",
                 Player::LevelsWon(), PrivateDirtyMib(),
                 static_cast<double>(HeapInUse()) / (1 << 20));
  }
  game.Do("quit");
  game.RequireNoErrors();
  Require(!server.Requests().empty(), "The server was not asked");
  Require(sawAd, "No ad was shown");
  Require(!recording || Loud(*recording), "No sound reached the device");
}

void StartListened(Playtest& game, Listener& ear) {
  ReturnLargeBuffersWhenFreed();
  DesktopWindow::ConnectToDisplay();
  static DesktopWindow window(Driver::kDefaultSize);
  game.prepare = [] {
    ProvideService<SoundDevice>(std::make_shared<OpenAlDevice>());
    window.Attach();
  };
  game.aroundFrame = [pace = WallPace(), &ear](const Action& runFrame) mutable {
    pace(runFrame);
    ear.NoteFrame();
  };
  game.Start();
}

// A new player leaves the first run's question open across the music's first lap, then plays,
// switches the music off and on, and plays on, opening every popup that a level and the menu offer.
void Listen(Playtest& game, int levels) {
  const std::optional<std::string> recording = RecordSound(game.Folder());
  OfferOpenAlSettings(FindAssetFolders().front());
  Require(recording.has_value(),
          "Listening needs a recording: unset ALSOFT_DRIVERS and ALSOFT_CONF, or name one in "
          "QUILLET_HEARD");
  Listener ear(game, *recording);
  StartListened(game, ear);
  while (!SoundSystem::i() || !SoundSystem::i()->IsPlayingMusic("music")) ear.Wait(1.0 / 60);
  ear.MusicStarted();

  while (Time::Scale() != 0 || Driver::Popups().empty()) ear.Wait(0.25);
  ear.Wait(1);
  ear.SetClocks();
  const double asked = ear.Now() - 1;
  Require(ear.Lap() - asked > 12, "The first question came too late to listen across the lap");
  ear.WaitUntil(ear.Lap() + 6);
  ear.RequireInStep();
  ear.Tune({"Music alone", asked + 1.5, asked + 11.5});
  ear.MusicAlone({"Under a popup that stops time", asked + 1.5, ear.Lap() - 1});
  ear.MusicAlone({"Across the lap, time stopped", ear.Lap() - 1, ear.Lap() + 6});
  Require(game.Do("tap No"), "The first question has no answer 'No'");
  const double answered = ear.Now();
  ear.Wait(4);
  ear.MusicUnder({"After a popup that stopped time", answered + 0.5, answered + 4});

  Player player(game);
  player.ReachLevel();
  const double traced = ear.Now();
  game.Do("trace {}", Player::WordsLeft().front());
  ear.Wait(0.3);
  ear.Effects({"A word traced", traced, ear.Now()});
  ear.RequireInStep();

  // The first level's lesson keeps the settings out of reach.
  player.WinLevel();
  player.PlayUntil([] { return Player::InLevel() && Driver::FindButton("Settings"); });
  game.Do("tap Settings");
  ear.Wait(1.5);
  Require(game.Do("tap Music"), "The music switch cannot be reached");
  const double off = ear.Now();
  ear.Wait(5);
  game.Do("tap Music");
  const double on = ear.Now();
  ear.Wait(4);
  ear.RequireInStep();
  ear.Silence({"Music switched off", off + 0.5, on - 0.2});
  ear.MusicAlone({"Music switched on again", on + 0.5, ear.Now()});
  game.Do("back");

  // Minimised and restored, which is what a full-screen video does to the game too. After all the
  // stretches of music, whose clock the pause leaves behind.
  ear.Wait(2.5);
  const double paused = ear.Now();
  game.Do("pause on");
  ear.Wait(2);
  const double resumed = ear.Now();
  game.Do("pause off");
  ear.Wait(1.5);
  ear.Paused({"Minimised and restored", paused, resumed});

  // On through the levels, into every popup on the way. Heard as a whole with sox; here only the
  // clipping is checked.
  const auto open = [&](const std::string& button) {
    if (!game.Do("tap {}", button)) return;
    ear.Wait(1.5);
    game.Do("back");
    ear.Wait(1);
  };
  constexpr std::string_view kLeavesTheGame[] = {"Play", "Share", "Privacy", "MoreGames", "Home"};
  while (Player::LevelsWon() < levels) {
    player.PlayUntil([] { return Player::InLevel() && Driver::FindButton("Settings"); });
    for (const char* opener : {"Settings", "Quests", "HiddenWords"}) open(opener);
    if (Player::LevelsWon() % 3 == 2 && game.Do("tap Home")) {
      ear.Wait(2);
      for (const UiItem& button : Player::Buttons()) {
        if (std::ranges::count(kLeavesTheGame, button.name) == 0) open(button.name);
      }
    }
    player.PlayUntil([won = Player::LevelsWon()] { return Player::LevelsWon() > won; });
  }
  game.Do("quit");
  game.RequireNoErrors();

  std::vector<std::string> faults = ear.Faults();
  const Loudness heard = Loudness::OfRecording(*recording);
  if (heard.Peak() >= INT16_MAX) faults.push_back("A sample is at full scale: the sound clips");
  if (const char* keep = std::getenv("QUILLET_KEEP_RECORDING")) {
    std::filesystem::copy_file(*recording, keep, std::filesystem::copy_options::overwrite_existing);
    std::ofstream(std::string(keep) + ".txt")
        << "Popups: " << Strings::Join(std::vector(ear.Popups().begin(), ear.Popups().end()), ", ")
        << "\n"
        << Strings::Join(faults, "\n") << "\nStarted:\n"
        << Strings::Join(ear.Started(), "\n") << "\n";
  }
  Require(faults.empty(), "Heard:\n{}", Strings::Join(faults, "\n"));
}

}  // namespace

Cases RealWindow(int levels) {
  return {{"window", [=](Playtest& game) { Play(game, levels); }},
          {"sound", [=](Playtest& game) { Listen(game, levels); }}};
}

}  // namespace quillet::trials
