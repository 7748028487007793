/*
 * Maps world units to screen pixels by one scale and one centre, which stand still or come from
 * the MovingCamera that was enabled last. The ways back invert the same mapping, so they stay in
 * step with it.
 */
#include "platform/ui/Camera.h"

#include "platform/engine/PerRun.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"

namespace quillet {
namespace {
PerRun<Ref<MovingCamera>> moving;
}

float Camera::PixelsPerUnit() {
  // The size is half the view's height: at 5, a screen 1080 pixels high has 1080 / 10 = 108 pixels
  // to a unit.
  return Screen::Height() / (2 * (*moving ? (*moving)->OrthographicSize() : kOrthographicSize));
}

Affine Camera::WorldToScreen() {
  const float scale = PixelsPerUnit();
  const Vec2 centre = *moving ? (*moving)->node().WorldPosition() : Vec2{};
  return {{scale, 0}, {0, scale}, Screen::Size() / 2 - centre * scale};
}

Vec2 Camera::ViewportToWorld(Vec2 fraction) { return ScreenToWorld(Screen::Size() * fraction); }

void MovingCamera::SetOrthographicSize(float size) {
  // Sizes of 0 or less are ignored, as PixelsPerUnit divides by this one.
  if (size > 0 && std::exchange(size_, size) != size) World::Touch(node());
}

void MovingCamera::OnEnabled() { moving = Ref<MovingCamera>(this, EnabledLifetime()); }

}  // namespace quillet
