/*
 * The parts of the plane geometry that are not inline: tolerant comparison, directions, rectangles
 * and affine transforms.
 */
#include "platform/engine/Math.h"

#include <limits>

namespace quillet {

bool NearlyEqual(float a, float b) {
  // The comparison is strict, so without this floor two zeros would not be equal.
  constexpr float kLeast = 8 * std::numeric_limits<float>::denorm_min();
  return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kLeast);
}

Vec2 Vec2::Normalized() const {
  const float length = Length();
  return length > 1e-5f ? *this / length : Vec2{};
}

Vec2 Vec2::FromDegrees(float degrees) {
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

Rect Rect::Intersection(const Rect& other) const {
  // Rectangles that do not meet give a negative size, which Empty reports: 0 to 2 and 5 to 6 give
  // a width of -3.
  return Between({std::max(x, other.x), std::max(y, other.y)},
                 {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2::FromDegrees(degrees);
  return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (!std::isnormal(determinant)) return {{}, {}, {}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // The origin must go through the inverted axes, so they are set first.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 centre = (*this)(rect.Centre());
  const Vec2 across = xAxis * (rect.width / 2);
  const Vec2 up = yAxis * (rect.height / 2);
  // Absolute values add up the reach whatever the signs: a 2 by 2 square turned 45 degrees reaches
  // 1.41 each way.
  const Vec2 reach{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
  return Rect::Between(centre - reach, centre + reach);
}

}  // namespace quillet
