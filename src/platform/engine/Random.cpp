/*
 * Draws every number from one 64-bit state that lasts for a run, so the order of calls decides the
 * results. Without Seed the state starts at zero.
 */
#include "platform/engine/Random.h"

#include "platform/engine/PerRun.h"

namespace quillet::Random {
namespace {
PerRun<uint64_t> state;
}

void Seed(uint64_t seed) { state = seed; }

// SplitMix64.
uint64_t Bits() {
  uint64_t bits = *state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

// A float holds 24 bits exactly, so the largest result is 16777215/16777216 and never rounds up to
// 1.
float Value() { return static_cast<float>(Bits() >> 40) / (1 << 24); }

float Range(float min, float max) { return Lerp(min, max, Value()); }

int Range(int min, int end) {
  if (end <= min) return min;
  // The width is taken in 64 bits because end - min can overflow an int.
  return static_cast<int>(min + static_cast<int64_t>(Bits() % (int64_t{end} - min)));
}

Vec2 InsideUnitCircle() {
  // The root spreads points evenly by area: a quarter of them fall within radius 0.5.
  const float radius = std::sqrt(Value());
  return Vec2::FromDegrees(Range(0.f, 360.f)) * radius;
}

}  // namespace quillet::Random
