/*
 * Compares record texts apart from their save times, either by cutting each at its first comma or
 * by a scan that drops the save-time members. The scan tries to match a member at each position on
 * a copy of the view, so a match that fails halfway loses nothing and one character is copied
 * instead.
 */
#include "foundation/persistence/SavedText.h"

#include <algorithm>

namespace quillet::SavedText {

namespace {

constexpr std::string_view kBlanks = " \t\r\n\f\v";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kWordCharacters =
    "0123456789_ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// These take what they are asked for off the front of the text, and tell whether it was there.
bool Take(std::string_view& text, std::string_view piece) {
  if (!text.starts_with(piece)) return false;
  text.remove_prefix(piece.size());
  return true;
}

bool TakeRun(std::string_view& text, std::string_view characters) {
  // When the whole text matches, the search gives npos, which min turns into the text's length.
  const size_t length = std::min(text.find_first_not_of(characters), text.size());
  text.remove_prefix(length);
  return length > 0;
}

bool TakeValue(std::string_view& text) {
  if (Take(text, "\"")) {
    const size_t end = text.find('"');
    return end != text.npos && Take(text, text.substr(0, end + 1));
  }
  // A number with a fraction, whatever its decimal mark.
  std::string_view rest = text;
  // Any one character may stand between the digits, so "1.5" and "1,5" are both taken whole. For
  // "7}" the second run fails, and the untouched text goes to the word run below.
  if (TakeRun(rest, kDigits) && Take(rest, rest.substr(0, 1)) && TakeRun(rest, kDigits)) {
    text = rest;
    return true;
  }
  return TakeRun(text, kWordCharacters);
}

bool TakeSaveTime(std::string_view& text) {
  TakeRun(text, kBlanks);
  if (!Take(text, "\"Save_Time_Binary")) return false;
  TakeRun(text, kDigits);
  if (!Take(text, "\":")) return false;
  Take(text, "-");
  TakeRun(text, kBlanks);
  return TakeValue(text);
}

}  // namespace

std::string cropJson(std::string_view json) {
  const size_t comma = json.find(',');
  return std::string(comma == json.npos ? json : json.substr(comma));
}

bool compareJsons(std::string_view json1, std::string_view json2) {
  return !json1.empty() && !json2.empty() && cropJson(json1) == cropJson(json2);
}

// Blanks before a removed member go with it: {"a":1, "Save_Time_Binary2":7} becomes {"a":1,}.
std::string cropRegex(std::string_view json) {
  std::string cropped;
  while (!json.empty()) {
    if (std::string_view rest = json; TakeSaveTime(rest)) {
      json = rest;
    } else {
      cropped += json.front();
      json.remove_prefix(1);
    }
  }
  return cropped;
}

bool compareRegex(std::string_view json1, std::string_view json2) {
  return cropRegex(json1) == cropRegex(json2);
}

}  // namespace quillet::SavedText
