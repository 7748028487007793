#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"

namespace quillet {

// One code point of a text, with the style that the tags around it give.
struct StyledCharacter {
  char32_t codePoint = 0;
  bool markup = false;  // part of a tag, and so not shown
  bool bold = false;
  bool italic = false;
  float size = 0;  // 0 is the text's own
  std::optional<Color> color;
};

// Reads <color=...>, <size=...>, <b> and <i>. Any other tag, one with a bad value, and a closing
// tag that closes nothing stay as text.
std::vector<StyledCharacter> ParseRichText(std::string_view text);
std::vector<StyledCharacter> ParsePlainText(std::string_view text);

}  // namespace quillet
