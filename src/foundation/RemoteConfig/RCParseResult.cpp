/*
 * Reads a remote value as a chosen type and sorts the outcome into a value, a null or an error.
 * Both entry points pass a small callback to Attempt, which runs it and builds the result. Plain
 * text goes through ParseText, a ConfigValue through Convert, which relies on the value's own
 * accessors. A type for which a path has no branch ends in std::invalid_argument, and Attempt
 * makes an error result of it.
 */
#include "foundation/RemoteConfig/RCParseResult.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/engine/Strings.h"

namespace quillet {

namespace {

// The text is not trimmed first, so "False" reads as false, but " 0" and "0.0" read as true.
bool ParseBool(std::string_view text) {
  return !text.empty() && text != "0" && !Strings::EqualIgnoringCase(text, "false");
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text) {
  text = Strings::Trim(text);
  // The sign is noted before it is cut off, and at most one is cut: "5-" gives -5, while "-5-"
  // keeps its last sign and fails the character check below.
  const bool negative = text.starts_with('-') || text.ends_with('-');
  if (text.starts_with('-') || text.starts_with('+')) {
    text.remove_prefix(1);
  } else if (text.ends_with('-') || text.ends_with('+')) {
    text.remove_suffix(1);
  }
  // Without a point the inner find gives npos and the outer one finds nothing, so "1,234" passes,
  // while ",5" and "1.2,3" are refused. The size of the groups is not checked: "1,2" reads as 12.
  const bool strayComma = text.starts_with(',') || text.find(',', text.find('.')) != text.npos;
  if (strayComma || text.find_first_not_of("0123456789.,") != text.npos) return std::nullopt;
  const auto size = Strings::ParseDouble(Strings::Replace(text, ",", ""));
  // The size has no sign yet, so one upper bound serves both ends of the range.
  if (!size || *size > std::numeric_limits<Real>::max()) return std::nullopt;
  return static_cast<Real>(negative ? -*size : *size);
}

template <class T>
std::optional<T> ParseText(std::string_view text) {
  if constexpr (std::is_same_v<T, bool>) return ParseBool(text);
  if constexpr (std::is_same_v<T, int>) return Strings::ParseInt(text);
  if constexpr (std::is_same_v<T, int64_t>) return Strings::ParseInt64(text);
  if constexpr (std::is_floating_point_v<T>) return ParseReal<T>(text);
  if constexpr (std::is_same_v<T, std::string>) return std::string(text);
  // RCBytes gets this far, as the other listed types have returned above.
  throw std::invalid_argument(fmt::format(
      "TryParseStringValue cannot parse string: {}\nRequested type={}", text, kRCTypeName<T>));
}

template <class T>
std::optional<T> Convert(const ConfigValue& value) {
  if constexpr (std::is_same_v<T, bool>) return value.BooleanValue();
  if constexpr (std::is_same_v<T, int>) return static_cast<int>(value.LongValue());
  if constexpr (std::is_same_v<T, int64_t>) return value.LongValue();
  if constexpr (std::is_same_v<T, double>) return value.DoubleValue();
  if constexpr (std::is_same_v<T, std::string>) return value.text;
  if constexpr (std::is_same_v<T, RCBytes>) return RCBytes(value.text.begin(), value.text.end());
  throw std::invalid_argument(
      fmt::format("TryParseConfigValue cannot parse this ConfigValue: {}\nRequested type={}",
                  value.text, kRCTypeName<T>));
}

template <class T, class Parse>
RCParseResult<T> Attempt(std::string_view text, Parse parse) {
  try {
    std::optional<T> value = parse();
    // A null result leaves OriginalString empty, unlike an error, which keeps the text.
    if (!value) return {.IsNull = true};
    return {.OriginalString = std::string(text), .Value = std::move(*value)};
  } catch (const std::invalid_argument& failure) {
    return {.OriginalString = std::string(text), .IsError = true, .Error = failure.what()};
  }
}

}  // namespace

template <RCValueType T>
RCParseResult<T> TryParseStringValue(std::string_view strVal) {
  return Attempt<T>(strVal, [&] { return ParseText<T>(strVal); });
}

template <RCValueType T>
RCParseResult<T> TryParseConfigValue(const ConfigValue& configValue) {
  return Attempt<T>(configValue.text, [&] { return Convert<T>(configValue); });
}

// The templates are defined in this source file, so other files can link just the types
// instantiated here. A new type needs its name and a place in the list.
#define INSTANTIATE(T)                                                \
  template RCParseResult<T> TryParseStringValue<T>(std::string_view); \
  template RCParseResult<T> TryParseConfigValue<T>(const ConfigValue&);
QUILLET_FOR_EACH_RC_VALUE_TYPE(INSTANTIATE)
#undef INSTANTIATE

}  // namespace quillet
