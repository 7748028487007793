#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/OpenAlDevice.h"
#include "platform/engine/Application.h"
#include "platform/engine/Service.h"
#include "support/LoopbackServer.h"
#include "trials/Player.h"
#include "trials/Trials.h"

namespace quillet::trials {
namespace {

// An ad after every level.
constexpr char kRemoteValues[] = R"({"ADS": {"intCheckDic": {"GAMEPLAY_GAMEPLAY": "1,0"}}})";

void Play(Playtest& game, int levels) {
  LoopbackServer server;
  server.Answer(200, kRemoteValues, {{"Date", "Tue, 15 Jan 2030 12:00:00 GMT"}});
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
}

}  // namespace

Cases RealWindow(int levels) {
  return {{"window", [=](Playtest& game) { Play(game, levels); }}};
}

}  // namespace quillet::trials
