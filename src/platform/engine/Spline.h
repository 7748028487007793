#pragma once

#include "platform/engine/Math.h"

namespace quillet {

// A point of the smooth line from p1 to p2 that comes from p0 and goes on to p3.
constexpr Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  const Vec2 squared = p0 * 2 - p1 * 5 + p2 * 4 - p3;
  const Vec2 cubed = (p1 - p2) * 3 + p3 - p0;
  return p1 + (p2 - p0 + (squared + cubed * t) * t) * (t / 2);
}

}  // namespace quillet
