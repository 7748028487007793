#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "platform/engine/Record.h"

namespace quillet {

// For flag enumerations declared with BOOST_DESCRIBE_ENUM: the names of the one-bit members that
// are set, in declaration order and joined by ", ". A value with none of them set gives its own
// name, or its number.
template <class Enum>
std::string FlagNames(Enum value) {
  const auto bits = static_cast<uint64_t>(value);
  std::string names;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto member) {
    const auto bit = static_cast<uint64_t>(member.value);
    if (!std::has_single_bit(bit) || (bits & bit) == 0) return;
    if (!names.empty()) names += ", ";
    names += member.name;
  });
  return names.empty() ? EnumName(value) : names;
}

}  // namespace quillet
