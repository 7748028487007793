/*
 * Runs the game in this process, one frame at a time, as the caller asks. The constructor puts the
 * services in place, lets the caller prepare the saved data and then starts the game. Every frame
 * goes through Frame, which moves the clock, runs the engine and passes on the game's own wish to
 * quit. Press, Move, Release, Back and Resize each change the input or the screen and run one
 * frame so that the game can react; focus, pause and clock changes run none. Callers count y from
 * the top and the engine from the bottom, so positions are flipped on the way in.
 */
#include "driver/Driver.h"

#include <fmt/core.h>

#include <fstream>

#include "app/StartGame.h"
#include "driver/GameProbe.h"
#include "platform/desktop/AssetFolders.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/HostOverlay.h"
#include "platform/desktop/LocalServices.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Service.h"
#include "platform/ui/Input.h"
#include "platform/ui/Stage.h"

namespace quillet {
namespace {

constexpr double kFrameSeconds = 1.0 / Driver::kFramesPerSecond;

// The caller's folders stay ahead of the shipped ones.
std::vector<std::string> WithShippedAssets(std::vector<std::string> folders) {
  for (std::string& shipped : FindAssetFolders()) folders.push_back(std::move(shipped));
  return folders;
}

}  // namespace

// The lock is the first member, so it is taken before anything touches the data folder and let go
// only after the engine is destroyed.
Driver::Driver(const Options& options, const Action& prepare) : lock_(options.dataFolder) {
  clock_->now = options.now.value_or(clock_->now);
  Random::Seed(options.seed);
  Resources::SetFolders(WithShippedAssets(options.resourceFolders));
  Screen::Resize(options.size.value_or(kDefaultSize));
  ProvideLocalServices({options.dataFolder, options.settings, clock_});
  ProvideService<Renderer>(std::make_shared<SdlRenderer>());
  if (prepare) prepare();
  // After `prepare` and before StartGame, so the game starts with the click already made. An id
  // that is not due makes the constructor throw.
  if (options.notification) ClickNotification(*options.notification);
  StartGame();
  Frames();
}

void Driver::Frames(int count) {
  for (; count > 0; --count) Frame(kFrameSeconds);
}

void Driver::Frame(double seconds) {
  if (Closed()) return;
  // The clock moves first, so the game reads the new time within this frame.
  clock_->Advance(seconds);
  aroundFrame([this, seconds] { engine_.Frame(seconds); });
  if (Application::QuitRequested()) Quit();
}

// Rounds to the nearest frame: 0.1 s is 6 frames, and 0.005 s is 0.3 of one and runs none.
void Driver::Wait(double seconds) {
  Frames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

std::string Driver::Scene() { return Scenes::Active().Name(); }

bool Driver::Playable() {
  return !Application::Paused() && !Service<HostOverlay>().HasWindow() && GameProbe::Playable();
}

std::vector<std::string> Driver::Popups() {
  std::vector<std::string> names = GameProbe::Popups();
  // The host's windows go after the game's, to keep the topmost last.
  for (std::string& name : Service<HostOverlay>().OpenWindows()) names.push_back(std::move(name));
  return names;
}

std::optional<UiItem> Driver::FindButton(std::string_view name) {
  std::optional<UiItem> topmost;
  for (const UiItem& item : UiItem::ListAll()) {
    // Later items lie above earlier ones, so the last match wins.
    if (item.tappable && (item.name == name || item.path == name)) topmost = item;
  }
  return topmost;
}

void Driver::Tap(Vec2 position) {
  Press(position);
  Release();
}

void Driver::Tap(std::string_view name) {
  const auto button = FindButton(name);
  if (!button) throw DriverError(fmt::format("No button '{}' can be tapped now", name));
  Tap(button->rect.Centre());
}

void Driver::Press(Vec2 position, int finger) {
  Input::Press(finger, FlipY(position));
  Frames();
}

void Driver::Move(Vec2 position, int finger) {
  Input::Move(finger, FlipY(position));
  Frames();
}

void Driver::Release(int finger) {
  Input::Release(finger);
  Frames();
}

void Driver::Back() {
  Service<HostOverlay>().PressBackKey();
  Frames();
}

void Driver::Resize(Vec2 size) {
  Screen::Resize(size);
  Frames();
}

void Driver::Trace(std::string_view word) {
  const std::vector<Vec2> path = GameProbe::WheelPath(word);
  // Thrown before the press, so no finger is left down on the wheel.
  if (path.empty()) throw DriverError(fmt::format("The letters of '{}' are not on a wheel", word));
  // WheelPath answers in the engine's coordinates, and Press and Move flip what they are given, so
  // it is flipped here first. A word of five letters takes 6 frames: a press, four moves and a
  // release.
  Press(FlipY(path.front()));
  for (Vec2 letter : std::span(path).subspan(1)) Move(FlipY(letter));
  Release();
}

void Driver::SetFocused(bool focused) { Service<HostOverlay>().SetFocused(focused); }
void Driver::SetPaused(bool paused) { Service<HostOverlay>().SetMinimised(paused); }

void Driver::ClickNotification(int id) {
  if (!DesktopNotifications::Provided().Click(id)) {
    throw DriverError(fmt::format("No notification {} is due", id));
  }
  Service<HostOverlay>().SetMinimised(false);
  Service<HostOverlay>().SetFocused(true);
}

int Driver::Shot(const std::string& file) {
  const DrawList& picture = Stage::Picture();
  const std::string png = Service<Renderer>().Capture(picture).EncodePng();
  // Flushed within the test, so that a full disk is reported here and not lost when the stream
  // closes.
  if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) {
    throw DriverError(fmt::format("Cannot write '{}'", file));
  }
  return static_cast<int>(picture.batches.size());
}

void Driver::Quit() { Application::NotifyQuit(); }
bool Driver::Closed() const { return Application::Quitting(); }

}  // namespace quillet
