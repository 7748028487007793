/*
 * Splits a text into one styled character per code point, tags included, so that a place in the
 * result is the same place in the decoded text. ParseRichText walks the text once and asks
 * OpenTags about each possible tag; what that refuses goes through as ordinary characters in the
 * current style.
 */
#include "platform/ui/RichText.h"

#include <algorithm>

#include "platform/engine/Strings.h"
#include "platform/engine/Unicode.h"

namespace quillet {
namespace {

// Counts both brackets, and keeps a stray '<' from searching the whole rest of the text.
constexpr size_t kLongestTag = 24;
constexpr double kLargestSize = 500;

// The tags that are open at some point of a text.
class OpenTags {
 public:
  // Answers whether `tag`, given without its brackets, is one of ours.
  bool Read(std::string_view tag) {
    if (tag == "b" || tag == "i") return ++(tag == "b" ? bold_ : italic_);
    if (tag == "/b") return Close(bold_);
    if (tag == "/i") return Close(italic_);
    if (tag == "/color") return Close(colors_);
    if (tag == "/size") return Close(sizes_);

    // Without a '=', npos + 1 wraps to 0 and the value is the whole tag, which the starts_with
    // tests then turn down.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (const auto color = Color::Parse(value); color && tag.starts_with("color=")) {
      colors_.push_back(*color);
      return true;
    }
    if (const auto size = Strings::ParseDouble(value); size && tag.starts_with("size=")) {
      sizes_.push_back(static_cast<float>(std::clamp(*size, 1.0, kLargestSize)));
      return true;
    }
    return false;
  }

  StyledCharacter Style(char32_t codePoint) const {
    return {.codePoint = codePoint,
            .bold = bold_ > 0,
            .italic = italic_ > 0,
            .size = sizes_.empty() ? 0 : sizes_.back(),
            .color = colors_.empty() ? std::nullopt : std::optional(colors_.back())};
  }

 private:
  static bool Close(int& depth) { return depth > 0 && depth-- > 0; }
  template <class T>
  static bool Close(std::vector<T>& values) {
    if (values.empty()) return false;
    values.pop_back();
    return true;
  }

  // Each kind is tracked apart, so tags may overlap: closing b before i leaves the text italic.
  int bold_ = 0;
  int italic_ = 0;
  std::vector<float> sizes_;
  std::vector<Color> colors_;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text) {
  const std::u32string codePoints = Unicode::Decode(text);
  std::vector<StyledCharacter> styled;
  styled.reserve(codePoints.size());
  OpenTags tags;
  for (std::u32string_view rest = codePoints; !rest.empty();) {
    const size_t end = rest[0] == '<' ? rest.substr(0, kLongestTag).find('>') : rest.npos;
    if (end != rest.npos && tags.Read(Unicode::Encode(rest.substr(1, end - 1)))) {
      for (char32_t each : rest.substr(0, end + 1)) styled.push_back({each, /*markup=*/true});
      rest.remove_prefix(end + 1);
    } else {
      // Moves on by a single code point, so that a tag may start right behind: after two '<' in a
      // row, the first is text and the second can still open a tag.
      styled.push_back(tags.Style(rest[0]));
      rest.remove_prefix(1);
    }
  }
  return styled;
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
  std::vector<StyledCharacter> styled;
  for (char32_t codePoint : Unicode::Decode(text)) styled.push_back({codePoint});
  return styled;
}

}  // namespace quillet
