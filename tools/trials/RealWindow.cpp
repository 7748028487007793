#include <cstdlib>
#include <fstream>

#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/OpenAlDevice.h"
#include "platform/engine/Application.h"
#include "platform/engine/Service.h"
#include "support/LoopbackServer.h"
#include "trials/Player.h"
#include "trials/ShippedAssets.h"
#include "trials/Trials.h"

namespace quillet::trials {
namespace {

constexpr char kEarlyAds[] = R"({"TIME_WITHOUT_AD_FIRST": 0, "TIME_WITHOUT_AD_HITIER_FIRST": 0,
    "intCheckDic": {"GAMEPLAY_GAMEPLAY": "1,0"}})";

// Unless the environment chooses OpenAL's device, it writes what it is handed to a wave file, where
// the trial can hear it. Answers that file.
std::optional<std::string> RecordSound(const std::string& folder) {
  if (std::getenv("ALSOFT_DRIVERS") || std::getenv("ALSOFT_CONF")) return std::nullopt;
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

void Play(Playtest& game, int levels) {
  const std::optional<std::string> recording = RecordSound(game.Folder());
  Json remoteValues = ShippedRemoteValues();
  remoteValues.Set("ADS", kEarlyAds);
  LoopbackServer server;
  server.Answer(200, remoteValues.Dump(), {{"Date", "Tue, 15 Jan 2030 12:00:00 GMT"}});
  game.Set("remote_config.url", server.Url());
  game.Set("time.url", server.Url());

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
  player.PlayUntil([&] {
    sawAd |= Application::Paused();
    return Player::LevelsWon() >= levels;
  });
  game.Do("quit");
  game.RequireNoErrors();
  Require(!server.Requests().empty(), "The server was not asked");
  Require(sawAd, "No ad was shown");
  Require(!recording || Loud(*recording), "No sound reached the device");
}

}  // namespace

Cases RealWindow(int levels) {
  return {{"window", [=](Playtest& game) { Play(game, levels); }}};
}

}  // namespace quillet::trials
