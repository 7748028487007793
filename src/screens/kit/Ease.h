#pragma once

#include "platform/engine/Math.h"

// The curves of all motion. Each takes a progress from 0 to 1, and converts to a Curve.
namespace quillet::ease {

inline float In(float t) { return t * t; }
inline float Out(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }
inline float InOut(float t) { return t * t * (3 - 2 * t); }

// Overshoots a little and settles: how things arrive.
inline float Spring(float t) {
  constexpr float kTension = 1.9f;
  const float left = t - 1;
  return 1 + left * left * ((kTension + 1) * left + kTension);
}

// These three end where they began, at 0.
inline float Arch(float t) { return t < 1 ? std::sin(kPi * t) : 0; }
inline float Wave(float t) { return (1 - std::cos(2 * kPi * t)) / 2; }
inline float Wobble(float t) { return std::sin(6 * kPi * t) * (1 - t); }

// The progress through one stretch of a longer motion.
inline float Within(float t, float from, float to) { return Progress(t - from, to - from); }

}  // namespace quillet::ease
