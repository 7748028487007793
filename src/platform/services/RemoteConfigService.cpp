/*
 * Reads the text of a setting as a boolean, a number or an integer each time it is asked for, so a
 * text that does not parse only throws at that moment.
 */
#include "platform/services/RemoteConfigService.h"

#include <stdexcept>

#include "platform/engine/Strings.h"

namespace quillet {

namespace {

template <class T>
T Converted(std::optional<T> value) {
  if (!value) throw std::invalid_argument("The remote value is of another kind.");
  return *value;
}

}  // namespace

bool ConfigValue::BooleanValue() const {
  if (Strings::EqualIgnoringCase(text, "true")) return true;
  if (text.empty() || Strings::EqualIgnoringCase(text, "false")) return false;
  // Any other text must be a whole number: "2" is true, "0" is false, and "yes" throws.
  return LongValue() != 0;
}

double ConfigValue::DoubleValue() const { return Converted(Strings::ParseDouble(text)); }

int64_t ConfigValue::LongValue() const { return Converted(Strings::ParseInt64(text)); }

}  // namespace quillet
