/*
 * Plain records of build switches: each directive names a switch and the platforms it applies to,
 * kept as a bit set.
 */
#pragma once

#include <stdexcept>

#include "platform/engine/FlagNames.h"

namespace quillet {

// The records of a tool that keeps build switches. The running game has no switches to keep.
namespace CustomDefineManagement2 {

// Each value is a separate bit, so targets combine by OR: iOS and Android together are 2 + 4 = 6.
enum class cdmBuildTargetGroup {
  Standalone = 1,
  iOS = 2,
  Android = 4,
  WebGL = 8,
  Metro = 16,
  PS4 = 32,
  XboxOne = 64,
  tvOS = 128
};
BOOST_DESCRIBE_ENUM(cdmBuildTargetGroup, Standalone, iOS, Android, WebGL, Metro, PS4, XboxOne, tvOS)

struct BuildTargetGroupExtensions {
  static std::string ToIconName(cdmBuildTargetGroup tg) {
    return tg == cdmBuildTargetGroup::iOS ? "iPhone" : EnumName(tg);
  }

  // Tells whether every bit of value is set in variable. With 6, asking for 2 is true and for 8
  // false. Differing types compile but throw at run time.
  template <class Variable, class Value>
  static bool HasFlag(Variable variable, Value value) {
    if (!std::is_same_v<Variable, Value>) {
      throw std::invalid_argument(
          "The checked flag is not from the same type as the checked variable.");
    }
    return (static_cast<uint64_t>(value) & ~static_cast<uint64_t>(variable)) == 0;
  }
};

struct Directive {
  std::string name;
  cdmBuildTargetGroup targets{};
  bool enabled = true;
  int sortOrder = 0;

  std::string ToString() const { return name + " : " + FlagNames(targets); }
};

struct CustomDefineManagerData {
  std::vector<Directive> directives;
};

}  // namespace CustomDefineManagement2

}  // namespace quillet
