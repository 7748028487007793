#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <utility>

#include "platform/engine/PerRun.h"

namespace quillet {

// A generator whose draws depend on its seed alone, so that a saved seed repeats a shuffle on every
// device. It uses Knuth's subtractive method.
class OstrelRandom {
 public:
  // While this is on, no drawn seed is drawn again.
  static inline PerRun<bool> ActivateDontRepeat;
  static int RandomSeed();
  static void ResetRepeat();
  static int RepeatsAmount();

  explicit OstrelRandom(int seed = 0);  // 0 draws a seed

  // The upper end is left out. An empty range gives its lower end.
  int Range(int min, int max);
  int Range(int max) { return Range(0, max); }

  template <class List>
  void ShuffleAList(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i) std::swap(list[i], list[i + Range(count - i)]);
  }
  template <class Array>
  void ShuffleAnArray(Array& array) {
    for (int n = static_cast<int>(std::size(array)); n > 1; --n) {
      std::swap(array[n - 1], array[Range(n)]);
    }
  }

  int Seed;

 private:
  static constexpr size_t kLag = 55;

  int64_t NextSample();

  std::array<int64_t, kLag + 1> table_{};  // from index 1
  size_t next_ = 0;
  size_t partner_ = 21;
};

}  // namespace quillet
