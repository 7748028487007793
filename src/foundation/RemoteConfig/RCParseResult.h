#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/RemoteConfigService.h"

namespace quillet {

// The outcome of reading a remote value as a `T`.
template <class T>
struct RCParseResult {
  std::string OriginalString;
  T Value{};
  bool IsError = false;
  bool IsNull = false;  // the text gave no value, which is no error
  std::string Error;

  bool IsOK() const { return !IsError && !IsNull; }
};

using RCBytes = std::vector<uint8_t>;

// The types that a remote value can be read as, each with its name for the reports.
template <class T>
inline constexpr const char* kRCTypeName = nullptr;
template <>
inline constexpr const char* kRCTypeName<bool> = "bool";
template <>
inline constexpr const char* kRCTypeName<int> = "int";
template <>
inline constexpr const char* kRCTypeName<int64_t> = "int64_t";
template <>
inline constexpr const char* kRCTypeName<float> = "float";
template <>
inline constexpr const char* kRCTypeName<double> = "double";
template <>
inline constexpr const char* kRCTypeName<std::string> = "std::string";
template <>
inline constexpr const char* kRCTypeName<RCBytes> = "std::vector<uint8_t>";

#define QUILLET_FOR_EACH_RC_VALUE_TYPE(DO) \
  DO(bool) DO(int) DO(int64_t) DO(float) DO(double) DO(std::string) DO(RCBytes)

template <class T>
concept RCValueType = kRCTypeName<T> != nullptr;

// Neither throws. Any text is a bool, and none is bytes. A real number may have thousands commas
// and its sign at either end, but no exponent.
template <RCValueType T>
RCParseResult<T> TryParseStringValue(std::string_view strVal);
// By the service's own conversions, which know no float.
template <RCValueType T>
RCParseResult<T> TryParseConfigValue(const ConfigValue& configValue);

}  // namespace quillet
