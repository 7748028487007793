/*
 * Drains SDL's event queue and passes each event on as pointer input, a back key press, a focus or
 * pause notice, or a request to quit. Take sorts the events and leaves window changes and touches
 * to their own methods. Positions from mouse and touch both become fractions of the window and
 * then screen coordinates, whose y grows upwards. The finger slots and the minimised flag carry
 * over from event to event.
 */
#include "platform/desktop/WindowEvents.h"

#include <SDL.h>

#include <algorithm>

#include "platform/desktop/HostOverlay.h"
#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Service.h"
#include "platform/ui/Input.h"
#include "platform/ui/Stage.h"

namespace quillet {
namespace {

constexpr int kMouse = 0;

Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// From fractions of the window, counted from its top left.
Vec2 OnScreen(float x, float y) { return Vec2{x, 1 - y} * Screen::Size(); }

}  // namespace

// Asks the renderer rather than the window, because the screen is measured in pixels and the
// window size in points.
void WindowEvents::FitScreenTo(SDL_Window* window) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(SDL_GetRenderer(window), &width, &height);
  Screen::Resize(ToVec2(width, height));
}

void WindowEvents::Deliver() {
  for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
}

void WindowEvents::Take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:  // SIGINT and SIGTERM too
      return Application::Quit();
    case SDL_WINDOWEVENT:
      return TakeWindowChange(event.window.event);
    case SDL_KEYDOWN:
      // Holding the key down sends repeats, which must not count as further presses.
      if (event.key.keysym.sym != SDLK_ESCAPE || event.key.repeat) return;
      return Service<HostOverlay>().PressBackKey();
    case SDL_MOUSEMOTION:
      return Input::Move(kMouse, MousePosition(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Input::Press(kMouse, MousePosition(event.button.x, event.button.y));
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Input::Release(kMouse);
    case SDL_MOUSEWHEEL:
      return Input::TurnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return TakeTouch(event.tfinger);
    default:
      return;
  }
}

void WindowEvents::TakeWindowChange(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
      FitScreenTo(window_);
      return Stage::RequestRedraw();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return Service<HostOverlay>().SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Presses are cancelled before the focus notice, since their release may happen where this
      // window does not hear of it.
      Input::CancelAll();
      return Service<HostOverlay>().SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return SetMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return SetMinimised(false);
    default:
      return;
  }
}

void WindowEvents::TakeTouch(const SDL_TouchFingerEvent& touch) {
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad
  const bool begins = touch.type == SDL_FINGERDOWN;
  // A new finger looks for an empty slot, a known one for its own. With fingers in slots 0 and 1,
  // lifting the first leaves the second at 1, and the next finger takes 0. An eleventh finds no
  // slot, and its later events are dropped too.
  const auto slot =
      std::ranges::find(touches_, begins ? std::nullopt : std::optional(touch.fingerId));
  if (slot == touches_.end()) return;

  const int finger = static_cast<int>(slot - touches_.begin());
  *slot = touch.fingerId;
  (begins ? Input::Press : Input::Move)(finger, OnScreen(touch.x, touch.y));
  // The last position has been passed on as a move by now, so the release happens there. The slot
  // is freed only afterwards.
  if (touch.type != SDL_FINGERUP) return;
  Input::Release(finger);
  slot->reset();
}

// As on a phone, focus goes before the pause and comes back after it.
void WindowEvents::SetMinimised(bool minimised) {
  // SDL can report one change twice, as restored and as shown; only the first gets through.
  if (std::exchange(minimised_, minimised) == minimised) return;
  HostOverlay& overlay = Service<HostOverlay>();
  if (minimised) overlay.SetFocused(false);
  overlay.SetMinimised(minimised);
  if (!minimised) overlay.SetFocused(true);
}

// The mouse counts in the desktop's points, which on a high-DPI display are not pixels.
Vec2 WindowEvents::MousePosition(int x, int y) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window_, &width, &height);
  // Aims at the middle of the point. In a window of 800 by 600 points with 1600 by 1200 pixels,
  // the mouse at 0, 0 lands on 1, 1199.
  const Vec2 centre = ToVec2(x, y) + Vec2{0.5f, 0.5f};
  const Vec2 size = ToVec2(width, height);
  return OnScreen(centre.x / size.x, centre.y / size.y);
}

}  // namespace quillet
