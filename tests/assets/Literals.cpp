/*
 * Finds quoted texts in one pass over the characters, without parsing the language. At an opening
 * quote, NameAtEndOf looks back for the name and ClosingQuote looks ahead for the end, where the
 * scan resumes.
 */
#include "assets/Literals.h"

#include <fmt/core.h>

#include <cctype>

#include "platform/engine/Strings.h"

namespace quillet {
namespace {

bool InName(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':'; }

std::string NameAtEndOf(std::string_view code) {
  // Strips what may stand between name and text: `"openSound": ` leaves openSound, and `Play(`
  // leaves Play. After a comma nothing is stripped, so later arguments get an empty name.
  code = code.substr(0, code.find_last_not_of(" \n=:({[]\"") + 1);
  size_t start = code.size();
  while (start > 0 && InName(code[start - 1])) --start;
  return std::string(code.substr(start));
}

size_t ClosingQuote(std::string_view source, size_t opening) {
  size_t i = opening + 1;
  while (i < source.size() && source[i] != '"') i += source[i] == '\\' ? 2 : 1;
  return std::min(i, source.size() - 1);
}

}  // namespace

std::vector<Literal> FindLiterals(std::string_view source, const std::string& file) {
  std::vector<Literal> literals;
  int line = 1;
  for (size_t i = 0; i < source.size(); ++i) {
    if (source[i] == '\n') {
      ++line;
    } else if (source.substr(i).starts_with("//") || source.substr(i).starts_with("#include")) {
      // Stops just before the newline, so the loop still meets it and counts the line.
      i = std::min(source.find('\n', i), source.size()) - 1;
    } else if (source.substr(i).starts_with("'\"'")) {
      i += 2;
    } else if (source[i] == '"') {
      const size_t end = ClosingQuote(source, i);
      const std::string_view text = source.substr(i + 1, end - i - 1);
      const bool continued = Strings::Trim(source.substr(end + 1, 20)).starts_with('+');
      literals.push_back({.text = std::string(text.substr(0, text.find('{'))),
                          .name = NameAtEndOf(source.substr(0, i)),
                          .prefix = continued || Strings::Contains(text, "{"),
                          .place = fmt::format("{}:{}", file, line)});
      // Jumping to the closing quote keeps a "//" inside a text from passing for a comment.
      i = end;
    }
  }
  return literals;
}

}  // namespace quillet
