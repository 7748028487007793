#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Math.h"

struct SDL_Renderer;
struct SDL_Window;

namespace quillet {

class Engine;

// The game's window and its frame loop. It must outlive the Engine that draws into it.
class DesktopWindow {
 public:
  // Call this first. Throws, with one clear line, when there is no display to be seen on.
  static void ConnectToDisplay();
  // Tells the player why the game cannot start, in a plain box of the desktop's, and waits for the
  // box to be closed. A launch from the desktop shows no standard error.
  static void ShowWhyItCannotStart(const std::string& reason);

  // Without a size it is upright, and as tall as the display comfortably allows.
  explicit DesktopWindow(std::optional<Vec2> size);

  // Makes this the running Engine's screen.
  void Attach();
  // Runs frames until the window is closed, a signal ends the program, or the game asks to quit.
  void Run(Engine& engine);

 private:
  void SetIcon();

  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  bool keepsPixels_ = false;
};

}  // namespace quillet
