#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Record.h"

namespace quillet {

// Either a translation key or a literal text.
struct LocalizableString {
  std::string value;
  bool translatable = false;

  LocalizableString() = default;
  LocalizableString(std::string value, bool translatable)
      : value(std::move(value)), translatable(translatable) {}
  // A text with both angle brackets is taken for a key.
  LocalizableString(std::string text);
  LocalizableString(const char* text) : LocalizableString(std::string(text ? text : "")) {}

  std::string GetString() const;
  operator std::string() const { return GetString(); }
  bool operator==(std::string_view text) const { return value == text; }

  // Read from a plain text too.
  void ReadJson(const Json& json);
  QUILLET_RECORD(LocalizableString, (), value, translatable);
};

}  // namespace quillet
