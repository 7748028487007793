#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "platform/engine/Math.h"

// The one source of chance. A seed gives the same numbers on every machine.
namespace quillet::Random {

void Seed(uint64_t seed);
uint64_t Bits();
float Value();                      // from 0 up to, not including, 1
float Range(float min, float max);  // from min to max
int Range(int min, int end);        // `end` is left out; `min` when the range is empty
Vec2 InsideUnitCircle();

template <class Sequence>
void Shuffle(Sequence& items) {
  for (int i = static_cast<int>(std::size(items)); i > 1; --i) {
    std::swap(items[i - 1], items[Range(0, i)]);
  }
}

}  // namespace quillet::Random
