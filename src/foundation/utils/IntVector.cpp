/*
 * Holds the parts of the vector that need the maths and formatting libraries: rounded division and
 * text such as (3,-1).
 */
#include "foundation/utils/IntVector.h"

#include <fmt/core.h>

#include <cmath>

namespace quillet {

IntVector IntVector::operator/(IntVector v) const {
  const auto quotient = [](int a, int b) {
    // In the default rounding mode 5 / 2 gives 2 and 7 / 2 gives 4. The division is done in float,
    // so components beyond 2^24 may lose their low digits.
    return b == 0 ? 0 : std::llrint(static_cast<float>(a) / static_cast<float>(b));
  };
  return Wrapped(quotient(X, v.X), quotient(Y, v.Y));
}

std::string IntVector::ToString() const { return fmt::format("({},{})", X, Y); }

}  // namespace quillet
