#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Math.h"

struct SDL_Renderer;
struct SDL_Window;

namespace quillet {

class Engine;

// The game's window and its frame loop. It must outlive the Engine that draws into it.
//
// The window opens on a thread of its own: loading the graphics driver takes longer than the
// game's first frames, and those can run meanwhile with nothing to draw. Until it is open, the main
// thread leaves SDL's video and events alone.
class DesktopWindow {
 public:
  // Call this first. Throws, with one clear line, when there is no display to be seen on.
  static void ConnectToDisplay();
  // Tells the player why the game cannot start, in a plain box of the desktop's, and waits for the
  // box to be closed. A launch from the desktop shows no standard error.
  static void ShowWhyItCannotStart(const std::string& reason);

  // Starts opening the window. Without a size it is upright, and as tall as the display
  // comfortably allows.
  explicit DesktopWindow(std::optional<Vec2> size);
  DesktopWindow(const DesktopWindow&) = delete;
  ~DesktopWindow();

  // Makes this the running Engine's screen, once the window is open.
  void Attach();
  // Gives the running Engine a screen of the size asked for at once, and makes this its screen in
  // Run, once the window is open.
  void AttachWhenOpen();
  // Runs frames until the window is closed, a signal ends the program, or the game asks to quit.
  // Throws, once it has told the player, if the window could not be opened.
  void Run(Engine& engine);

 private:
  void Open();
  void AttachOrTellWhy();
  void SetIcon();

  Vec2 size_;
  // Set by the thread that opens the window, and read only once it is done.
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  bool keepsPixels_ = false;
  // Last, so that it waits for that thread before the window goes.
  std::future<void> opening_;
  bool attached_ = false;
};

}  // namespace quillet
