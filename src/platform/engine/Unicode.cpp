/*
 * Converts between UTF-8 and code points with utf8proc and builds the other text functions on
 * that. TakeFirst takes one code point off the front of a view and puts U+FFFD for what it cannot
 * read, so the loops around it always move forward and end.
 */
#include "platform/engine/Unicode.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace quillet::Unicode {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kSharpS = 0xdf;

const utf8proc_uint8_t* Bytes(std::string_view text) {
  return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

// The text must not be empty, since at least one byte is removed.
char32_t TakeFirst(std::string_view& text) {
  utf8proc_int32_t codePoint = 0;
  const auto length = utf8proc_iterate(Bytes(text), std::ssize(text), &codePoint);
  // A broken byte is skipped alone and reading resumes right after it: "a", 0xFF, "b" gives three
  // code points.
  text.remove_prefix(length > 0 ? length : 1);
  return length > 0 ? codePoint : kReplacement;
}

// The capital sharp s is not what readers of German expect, and few typefaces have it.
utf8proc_int32_t Capital(utf8proc_int32_t letter) {
  return letter == kSharpS ? letter : utf8proc_toupper(letter);
}

// Maps one code point to exactly one other, though the length in bytes may change.
std::string Mapped(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
  std::string mapped;
  while (!text.empty()) mapped += Encode(map(static_cast<utf8proc_int32_t>(TakeFirst(text))));
  return mapped;
}

}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) codePoints += TakeFirst(text);
  return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
  std::string text;
  for (char32_t codePoint : codePoints) text += Encode(codePoint);
  return text;
}

std::string Encode(char32_t codePoint) {
  const auto value = static_cast<utf8proc_int32_t>(codePoint);
  // Surrogates and values above 0x10FFFF are not valid. The replacement is, so this calls itself
  // once at most.
  if (!utf8proc_codepoint_valid(value)) return Encode(kReplacement);
  // No code point takes more than four bytes in UTF-8.
  utf8proc_uint8_t bytes[4];
  return {bytes, bytes + utf8proc_encode_char(value, bytes)};
}

size_t Length(std::string_view text) {
  size_t length = 0;
  // An "e" followed by a combining accent counts as two.
  for (; !text.empty(); ++length) TakeFirst(text);
  return length;
}

std::string Substring(std::string_view text, size_t first, size_t count) {
  const std::u32string codePoints = Decode(text);
  // substr throws when the start lies past the end; held to the size, it gives an empty text
  // instead.
  return Encode(codePoints.substr(std::min(first, codePoints.size()), count));
}

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  while (!text.empty()) characters.push_back(Encode(TakeFirst(text)));
  return characters;
}

std::string ToUpper(std::string_view text) { return Mapped(text, Capital); }
std::string ToLower(std::string_view text) { return Mapped(text, utf8proc_tolower); }

std::string Compose(std::string_view text) {
  // utf8proc_map fails on broken UTF-8, so bad bytes are replaced first.
  std::string valid = Encode(Decode(text));
  utf8proc_uint8_t* composed = nullptr;
  const auto length = utf8proc_map(Bytes(valid), std::ssize(valid), &composed,
                                   utf8proc_option_t(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  // utf8proc_map allocates the result with malloc and leaves the caller to free it.
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(composed, &std::free);
  // If composing fails, the answer is the repaired text, uncomposed.
  return length < 0 ? valid : std::string(composed, composed + length);
}

}  // namespace quillet::Unicode
