/*
 * Reads what a model address tells of its model and strips Markdown fences from answers. Both work
 * without regard to ASCII case by searching a lowered copy and cutting the original text at the
 * same positions.
 */
#include "services/llm/GeminiUtils.h"

#include <algorithm>

#include "platform/engine/Strings.h"

namespace quillet::GeminiUtils {
namespace {

constexpr std::string_view kFolder = "models/";
constexpr std::string_view kFamily = "gemini-";
constexpr std::string_view kDigits = "0123456789";

// Keeps every position, which the Unicode form might not.
std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

// Expects lowered text. Every character but letters and digits parts words, so "2.5-pro" holds the
// word "pro" and "2.5-prod" does not.
bool HasWord(std::string lower, std::string_view word) {
  std::ranges::replace_if(
      lower, [](char c) { return (c < 'a' || c > 'z') && kDigits.find(c) == kDigits.npos; }, ' ');
  return std::ranges::count(Strings::Split(lower, " "), word) > 0;
}

}  // namespace

std::optional<GeminiPredictedModel> GetGeminiPredictedModel(std::string_view text) {
  const std::string lower = AsciiLower(text);
  const size_t family = lower.find(kFamily);
  if (family == lower.npos) return std::nullopt;
  const size_t variant = family + kFamily.size();
  // Without a delimiter the length is larger than what is left, and substr stops at the end of the
  // text.
  const std::string rest =
      lower.substr(variant, lower.find_first_of("/ \t\r\n?&#", variant) - variant);
  if (rest.empty()) return std::nullopt;

  const size_t start =
      lower.substr(0, family).ends_with(kFolder) ? family - kFolder.size() : family;
  // The version is the leading whole number: "2.5-flash" gives 2. A name that starts with no digit
  // gives 0 and so counts as older than version 3.
  return GeminiPredictedModel{
      .Name = std::string(text.substr(start, variant + rest.size() - start)),
      .version = Strings::ParseInt(rest.substr(0, rest.find_first_not_of(kDigits))).value_or(0),
      .isPro = HasWord(rest, "pro")};
}

std::string RemoveJsonNotations(std::string_view text) {
  // The length of "```json" and "```" together, 7 + 3; a shorter text can't hold both and is
  // returned as it came, untrimmed.
  constexpr size_t kShortestFenced = 10;
  const std::string_view trimmed = Strings::Trim(text);
  if (trimmed.empty() || text.size() < kShortestFenced) return std::string(text);
  return std::string(
      Strings::Trim(TextRemoveFromEnd(TextRemoveFromStart(trimmed, "```json"), "```")));
}

// The result is a view into `text`, which must outlive it.
std::string_view TextRemoveFromStart(std::string_view text, std::string_view prefix) {
  if (AsciiLower(text).starts_with(AsciiLower(prefix))) text.remove_prefix(prefix.size());
  return text;
}

std::string_view TextRemoveFromEnd(std::string_view text, std::string_view suffix) {
  if (AsciiLower(text).ends_with(AsciiLower(suffix))) text.remove_suffix(suffix.size());
  return text;
}

}  // namespace quillet::GeminiUtils
