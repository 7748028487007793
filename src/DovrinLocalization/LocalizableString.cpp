/*
 * Decides whether a text is a key to translate or a literal to show as it is.
 */
#include "DovrinLocalization/LocalizableString.h"

#include "DovrinLocalization/Localization.h"
#include "platform/engine/Strings.h"

namespace quillet {

// `translatable` reads the member `value`, since `text` has been moved from: "<Play>" is a key, "a
// < b" a literal.
LocalizableString::LocalizableString(std::string text)
    : value(std::move(text)),
      translatable(Strings::Contains(value, "<") && Strings::Contains(value, ">")) {}

std::string LocalizableString::GetString() const {
  return translatable ? Localization::TranslateNoError(value) : value;
}

void LocalizableString::ReadJson(const Json& json) {
  if (json.IsString()) *this = json.AsString();
  FromJson(json["value"], value);
  FromJson(json["translatable"], translatable);
}

}  // namespace quillet
