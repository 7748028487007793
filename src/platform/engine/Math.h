#pragma once

#include <algorithm>
#include <cmath>

namespace quillet {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

// Not-a-number counts as 0, so that it never reaches a colour, a volume or a position.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// How much of `duration` has passed, from 0 to 1. What takes no time is over at once.
constexpr float Progress(float elapsed, float duration) {
  return duration > 0 ? Clamp01(elapsed / duration) : 1;
}

// Does not clamp `t`: easing curves overshoot on purpose.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}

// Equal within one millionth of the larger magnitude.
bool NearlyEqual(float a, float b);

enum Axis { kHorizontal, kVertical };

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr float& operator[](Axis axis) { return axis == kHorizontal ? x : y; }
  constexpr float operator[](Axis axis) const { return axis == kHorizontal ? x : y; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
  constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
  constexpr Vec2& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  // Zero for a vector too short to have a direction.
  Vec2 Normalized() const;
  // Counter-clockwise from the x axis.
  float Degrees() const { return std::atan2(y, x) / kRadiansPerDegree; }
  static Vec2 FromDegrees(float degrees);
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

// An upright rectangle, given by its least corner and its size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect Between(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }
  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  // The point at the given fractions of the width and the height.
  constexpr Vec2 At(Vec2 fraction) const { return Min() + Size() * fraction; }
  constexpr Vec2 Centre() const { return At({0.5f, 0.5f}); }
  constexpr bool Empty() const { return width <= 0 || height <= 0; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  Rect Intersection(const Rect& other) const;
  constexpr bool operator==(const Rect&) const = default;
};

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  constexpr float Along(Axis axis) const {
    return axis == kHorizontal ? left + right : top + bottom;
  }
  constexpr bool operator==(const Insets&) const = default;
};

// Scale, rotation and translation in the plane.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Affine From(Vec2 position, float degrees, Vec2 scale);
  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }
  constexpr Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
  }
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // A transform that flattens the plane has no inverse; this then maps everything to zero.
  Affine Inverse() const;
  // The upright box around the transformed rectangle.
  Rect Bounds(const Rect& rect) const;
};

}  // namespace quillet
