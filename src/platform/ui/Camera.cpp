#include "platform/ui/Camera.h"

#include "platform/engine/Screen.h"

namespace quillet {

float Camera::PixelsPerUnit() { return Screen::Height() / (2 * kOrthographicSize); }

Affine Camera::WorldToScreen() {
  return {{PixelsPerUnit(), 0}, {0, PixelsPerUnit()}, Screen::Size() / 2};
}

Vec2 Camera::ViewportToWorld(Vec2 fraction) { return ScreenToWorld(Screen::Size() * fraction); }

}  // namespace quillet
