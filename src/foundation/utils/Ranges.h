/*
 * Two records of a lower and an upper bound, of which the int one can also draw a value.
 */
#pragma once

#include "platform/engine/Random.h"
#include "platform/engine/Record.h"

namespace quillet {

// Both ends of these ranges are included.
struct RangedInt {
  int minValue = 0;
  int maxValue = 0;

  int GetRandomValue() const {
    if (maxValue <= minValue) return minValue;
    // Counted in 64 bits because the full int range has 2^32 values. From 3 to 5 the count is 3,
    // and the remainder 0, 1 or 2 is added to 3.
    const auto count = static_cast<uint64_t>(int64_t{maxValue} - minValue + 1);
    return static_cast<int>(minValue + static_cast<int64_t>(Random::Bits() % count));
  }

  QUILLET_RECORD(RangedInt, (), minValue, maxValue);
};

struct RangedFloat {
  float minValue = 0;
  float maxValue = 0;

  QUILLET_RECORD(RangedFloat, (), minValue, maxValue);
};

}  // namespace quillet
