/*
 * Pairs of ints with arithmetic that can mostly run at compile time. Sums, differences and
 * products are worked out in 64 bits and then cut down by Wrapped, so an overflow is never
 * undefined; negation, scaling and Abs are built from those operators and inherit this. The named
 * directions are declared inside the struct but defined below it, because the type is incomplete
 * until its closing brace.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Record.h"

namespace quillet {

// A cell or a direction in the crossword, with Y growing downward; also a letter's ID (word, index
// in that word). Arithmetic wraps around.
struct IntVector {
  int X = 0;
  int Y = 0;

  static const IntVector Zero, DIR_NONE;
  static const IntVector DIR_HORIZONTAL_FW, DIR_VERTICAL_FW, DIR_DIAGONAL_UP_FW,
      DIR_DIAGONAL_DOWN_FW;
  static const IntVector DIR_HORIZONTAL_BW, DIR_VERTICAL_BW, DIR_DIAGONAL_DOWN_BW,
      DIR_DIAGONAL_UP_BW;

  constexpr bool operator==(const IntVector&) const = default;
  constexpr IntVector operator+(IntVector v) const {
    return Wrapped(int64_t{X} + v.X, int64_t{Y} + v.Y);
  }
  constexpr IntVector operator-(IntVector v) const {
    return Wrapped(int64_t{X} - v.X, int64_t{Y} - v.Y);
  }
  constexpr IntVector operator-() const { return IntVector{} - *this; }
  constexpr IntVector operator*(IntVector v) const {
    return Wrapped(int64_t{X} * v.X, int64_t{Y} * v.Y);
  }
  constexpr IntVector operator*(int factor) const { return *this * IntVector{factor, factor}; }
  // Rounds to the nearest, a half to the even one. Dividing by 0 gives 0.
  IntVector operator/(IntVector v) const;

  constexpr IntVector Reverse() const { return {Y, X}; }
  // Reduces each component to its sign, so (5,-3) becomes (1,-1). A diagonal result is therefore
  // longer than 1.
  constexpr IntVector Normalize() const { return {(X > 0) - (X < 0), (Y > 0) - (Y < 0)}; }
  // A component times its own sign: (-3,4) * (-1,1) is (3,4). INT_MIN wraps back to itself and
  // stays negative.
  constexpr IntVector Abs() const { return *this * Normalize(); }
  // True for a diagonal such as (3,-3), and for (0,0) as well.
  constexpr bool isSquared() const { return Abs().X == Abs().Y; }
  // (1,2) gives (391 + 1) * 23 + 2 = 9018. Different vectors can share a hash: (0,23) and (1,0)
  // both give 9016, so equality must still be checked.
  constexpr int GetHashCode() const { return static_cast<int>((17 * 23 + int64_t{X}) * 23 + Y); }
  std::string ToString() const;

  static constexpr IntVector Wrapped(int64_t x, int64_t y) {
    // The cast keeps the low 32 bits, so 2147483648 becomes -2147483648.
    return {static_cast<int>(x), static_cast<int>(y)};
  }

  QUILLET_RECORD(IntVector, (), X, Y);
};

inline constexpr IntVector IntVector::Zero{0, 0};
inline constexpr IntVector IntVector::DIR_NONE{0, 0};
inline constexpr IntVector IntVector::DIR_HORIZONTAL_FW{1, 0};
inline constexpr IntVector IntVector::DIR_VERTICAL_FW{0, 1};
inline constexpr IntVector IntVector::DIR_DIAGONAL_UP_FW{1, -1};
inline constexpr IntVector IntVector::DIR_DIAGONAL_DOWN_FW{1, 1};
inline constexpr IntVector IntVector::DIR_HORIZONTAL_BW{-1, 0};
inline constexpr IntVector IntVector::DIR_VERTICAL_BW{0, -1};
// Negating a forward diagonal also swaps up and down: this is -DIR_DIAGONAL_UP_FW.
inline constexpr IntVector IntVector::DIR_DIAGONAL_DOWN_BW{-1, 1};
inline constexpr IntVector IntVector::DIR_DIAGONAL_UP_BW{-1, -1};

}  // namespace quillet
