#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Options.h"
#include "driver/UiItem.h"
#include "platform/desktop/Clocks.h"
#include "platform/desktop/DataFolderLock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Signal.h"

namespace quillet {

// Something that a player could not do now, or that makes no sense.
struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The whole game with only the host swapped: no display, no sound, and a clock that moves 1/60 s a
// frame. It reaches the game only as a player or the device could. Positions are window pixels
// from the top left. Destroying it is a power cut; Quit first for an orderly end.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr Vec2 kDefaultSize{540, 1080};

  // Starts the game and runs its first frame. `prepare` is called when the services are in place,
  // before any of the game has run.
  explicit Driver(const Options& options, const Action& prepare = nullptr);

  void Frames(int count = 1);
  void Frame(double seconds);  // one frame of that length, as a slow device has now and then
  void Wait(double seconds);

  static std::string Scene();
  static bool Playable();
  static std::vector<std::string> Popups();  // the host's too, topmost last
  // The topmost button of that name or path that a tap would reach.
  static std::optional<UiItem> FindButton(std::string_view name);

  void Tap(Vec2 position);
  void Tap(std::string_view name);
  // One frame each.
  void Press(Vec2 position, int finger = 0);
  void Move(Vec2 position, int finger = 0);
  void Release(int finger = 0);
  void Back();
  void Resize(Vec2 size);
  void Trace(std::string_view word);

  void SetFocused(bool focused);
  void SetPaused(bool paused);
  void MoveClock(double seconds) { clock_->Advance(seconds); }
  VirtualClock& DeviceClock() { return *clock_; }
  void ClickNotification(int id);

  // Writes a PNG of the window, and answers the number of draw calls.
  int Shot(const std::string& file);

  // How long the game would have nothing to do, were frames not run on and on: Engine::IdleSeconds.
  double IdleSeconds() const { return engine_.IdleSeconds(); }

  // Closes the window. The game may do so too; no frame runs afterwards.
  void Quit();
  bool Closed() const;

  // For measuring: is handed each of the engine's frames, and must run it.
  std::function<void(const Action& runFrame)> aroundFrame = [](const Action& run) { run(); };

 private:
  DataFolderLock lock_;
  std::shared_ptr<VirtualClock> clock_ = std::make_shared<VirtualClock>();
  Engine engine_;
};

}  // namespace quillet
