#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/engine/Math.h"

union SDL_Event;
struct SDL_TouchFingerEvent;
struct SDL_Window;

namespace quillet {

// Turns what happens to the window into the engine's input and notices.
class WindowEvents {
 public:
  explicit WindowEvents(SDL_Window* window) : window_(window) {}

  static void FitScreenTo(SDL_Window* window);

  // Takes every event that is waiting.
  void Deliver();
  bool Minimised() const { return minimised_; }

 private:
  static constexpr size_t kMostFingers = 10;

  void Take(const SDL_Event& event);
  void TakeWindowChange(int change);
  void TakeTouch(const SDL_TouchFingerEvent& touch);
  void SetMinimised(bool minimised);
  Vec2 MousePosition(int x, int y) const;

  SDL_Window* window_;
  std::array<std::optional<int64_t>, kMostFingers> touches_;  // the system's name for each finger
  bool minimised_ = false;
};

}  // namespace quillet
