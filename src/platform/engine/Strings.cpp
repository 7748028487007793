/*
 * Handles text byte by byte: trimming, splitting, joining, comparing, percent coding and reading
 * numbers. Replace is a Split followed by a Join, and the number parsers share one template that
 * trims the text and then insists on reading all that is left.
 */
#include "platform/engine/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace quillet::Strings {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes no leading plus, so one is dropped here. "+-5" keeps its plus and is
  // therefore refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* const last = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), last, number);
  // "12px" fails because reading stops before the end. The finite check is for doubles, where
  // from_chars also accepts "inf" and "nan".
  if (error != std::errc() || stop != last || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  // For a text of blanks alone the search gives npos, which min turns into the full length,
  // leaving an empty view.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  // On an empty view npos + 1 wraps round to 0, so the result is empty too.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator cuts nowhere and gives the whole text as one piece. "a,,b" cut at "," gives
  // "a", "" and "b".
  while (!separator.empty()) {
    const size_t cut = text.find(separator);
    if (cut == std::string_view::npos) break;
    pieces.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, AsciiLower, AsciiLower);
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  // Unsigned, so that a byte above 127 formats as two digits, such as %C3, and not as a negative
  // number.
  for (const unsigned char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~';
    encoded += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return encoded;
}

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    // Both digits must lie inside the text and both must be read: "%41" becomes "A", while "%4"
    // and "%4g" stay as they are.
    const bool escape = text[i] == '%' && i + 2 < text.size() &&
                        std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
    decoded += escape ? static_cast<char>(byte) : text[i];
    if (escape) i += 2;
  }
  return decoded;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

}  // namespace quillet::Strings
