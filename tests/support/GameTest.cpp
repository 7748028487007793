/*
 * Runs the whole game under a Driver and carries its state from one run to the next. Start first
 * kills an earlier run, and Kill puts that run's clock and settings into the options that the next
 * driver is built from. The data folder is the same for every run. Taps, waits and pictures all
 * work on the current driver.
 */
#include "support/GameTest.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/desktop/HostOverlay.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Service.h"
#include "ui/PopUps/PopUp_Template.h"

namespace quillet {

GameTest::GameTest()
    : options{.dataFolder = dataFolder.Path(), .resourceFolders = {resourceFolder.Path()}} {}

void GameTest::Start() {
  Kill();
  driver.emplace(options, [this] {
    dynamic_cast<VirtualClock&>(Service<Clock>()).zoneOffset = TimeSpan{};
    // Watch comes before the hook, so that what the hook does is recorded too.
    Watch();
    if (prepare) prepare();
  });
}

// Needs a running game, unlike Kill, which does nothing without one.
void GameTest::Quit() {
  driver->Quit();
  Kill();
}

void GameTest::Kill() {
  if (!driver) return;
  // The time and settings belong to the running game, so both are read before the driver goes.
  options.now = driver->DeviceClock().now;
  options.settings = Settings();
  driver.reset();
}

void GameTest::Restart() {
  Quit();
  Start();
}

void GameTest::SetRemote(std::string_view key, Json value) {
  remoteValues_.Set(key, std::move(value));
  // The file is written with every value set so far, not just this one. Before the first start its
  // address goes into the options; later it goes into the live settings, which Kill carries over.
  const std::string file = resourceFolder.Write("remote.json", remoteValues_.Dump());
  (driver ? Settings() : options.settings).remoteConfigUrl = "file://" + file;
}

void GameTest::Tap(std::string_view name) {
  // The outcome can be ignored, because the driver's own Tap throws if the button is still
  // missing.
  std::ignore = WaitUntil([name] { return CanTap(name); });
  driver->Tap(name);
}

bool GameTest::WaitForScene(std::string_view name) {
  return WaitUntil([name] { return Driver::Scene() == name; });
}

bool GameTest::WaitForPopUp(std::string_view name) {
  return WaitUntil([name] { return std::ranges::count(OpenPopUps(), name) > 0; });
}

std::vector<std::string> GameTest::OpenPopUps() {
  std::vector<std::string> names = PopUp_Template::OpenPopUps();
  for (std::string& name : Service<HostOverlay>().OpenWindows()) names.push_back(std::move(name));
  return names;
}

bool GameTest::WaitUntilPlayable() { return WaitUntil(Driver::Playable); }

std::vector<std::string> GameTest::Texts() {
  std::vector<std::string> texts;
  for (const UiItem& item : UiItem::ListAll()) {
    // Tappable items are left out, so a button's label is not among the texts.
    if (!item.tappable) texts.push_back(item.text);
  }
  return texts;
}

std::vector<Vec2> GameTest::ShotSizes() {
  std::vector<Vec2> sizes;
  const char* list = std::getenv("QUILLET_SHOT_SIZES");
  for (std::string_view rest = list ? list : ""; !rest.empty();) {
    const std::string_view size = rest.substr(0, rest.find(','));
    // For "360x780,1920x1080" the first round drops eight characters, the comma included. The last
    // size has no comma, and the minimum keeps the cut within the string. An entry that does not
    // read as two numbers is skipped.
    rest.remove_prefix(std::min(rest.size(), size.size() + 1));
    int width = 0;
    int height = 0;
    if (std::sscanf(std::string(size).c_str(), "%dx%d", &width, &height) == 2) {
      sizes.push_back({static_cast<float>(width), static_cast<float>(height)});
    }
  }
  return sizes;
}

int GameTest::Shot(std::string_view name) {
  std::filesystem::create_directories(Paths::Build("shots"));
  const std::vector<Vec2> sizes = ShotSizes();
  if (sizes.empty()) return driver->Shot(Paths::Build(fmt::format("shots/{}.png", name)));
  const Vec2 size = Screen::Size();
  int drawCalls = 0;
  for (const Vec2 other : sizes) {
    driver->Resize(other);
    Frames(kFramesToSettle);
    // With several sizes, the count returned is that of the last one.
    drawCalls =
        driver->Shot(Paths::Build(fmt::format("shots/{}@{}x{}.png", name, other.x, other.y)));
  }
  // The old size comes back, and has time to settle, so that the rest of the test is not played in
  // the last picture's window.
  driver->Resize(size);
  Frames(kFramesToSettle);
  return drawCalls;
}

}  // namespace quillet
