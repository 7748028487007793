#pragma once

#include <optional>
#include <string>
#include <vector>

#include "driver/Driver.h"
#include "support/HostedTest.h"

namespace quillet {

// The whole game under the Driver, in universal time. Set `options`, `prepare`, remote values and
// files in `resourceFolder`, then call Start. What is not here is on `driver`.
class GameTest : public HostedTest {
 protected:
  static constexpr int kFramesToSettle = 6;

  GameTest();

  // Starts the game. After an earlier run, the data folder, settings and clock carry on.
  void Start();
  void Quit();     // as closing the window does
  void Kill();     // with no notice to the game
  void Restart();  // Quit, then Start

  // A value of the remote configuration, for every fetch from now on.
  void SetRemote(std::string_view key, Json value);

  void Frames(int count = 1) override { driver->Frames(count); }
  void Frame(double seconds) { driver->Frame(seconds); }
  // Waits for the button if need be. Throws if it does not come.
  void Tap(std::string_view name);
  [[nodiscard]] bool WaitForScene(std::string_view name);
  [[nodiscard]] bool WaitForPopUp(std::string_view name);
  [[nodiscard]] bool WaitUntilPlayable();

  static bool CanTap(std::string_view name) { return Driver::FindButton(name).has_value(); }
  // The game's open popups, whether or not they show, then the host's ads and dialogs.
  static std::vector<std::string> OpenPopUps();
  static std::vector<std::string> Texts();
  // Draws the window, and keeps the picture as shots/<name>.png in the build folder. Where
  // QUILLET_SHOT_SIZES lists sizes ("360x780,1920x1080"), it is drawn at each of them instead, as
  // shots/<name>@<W>x<H>.png, for looking over every screen at once.
  int Shot(std::string_view name);
  static std::vector<Vec2> ShotSizes();

  Options options;
  // Runs at each start, before any of the game: the place to replace a service or a resource.
  Action prepare;
  std::optional<Driver> driver;

 private:
  Json remoteValues_ = Json::Object();
};

}  // namespace quillet
