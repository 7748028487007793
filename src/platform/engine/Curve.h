#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Math.h"

namespace quillet {

// A value over time: a smooth line through keys, or any easing function. Time is held to the first
// and last key, or to 0..1 for a function. The default curve is the straight line from 0 to 1.
class Curve {
 public:
  Curve() = default;
  Curve(float (*easing)(float)) : easing_(easing) {}
  // Keys are {time, value}, in order of time. The line never overshoots a key.
  Curve(std::initializer_list<Vec2> keys) : keys_(keys) {}

  float operator()(float time) const;

 private:
  float SlopeAt(size_t key) const;

  float (*easing_)(float) = nullptr;
  std::vector<Vec2> keys_;
};

// A colour over 0..1, blended between its keys. White without keys.
struct Gradient {
  struct Key {
    float time = 0;
    Color color;
  };
  std::vector<Key> keys;

  Color operator()(float time) const;
};

}  // namespace quillet
