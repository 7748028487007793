#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// A quoted text in a C++ or JSON file.
struct Literal {
  std::string text;
  std::string name;     // the function it is first passed to, or the field or member it is given to
  bool prefix = false;  // the program completes it, so `text` is only how it begins
  std::string place;    // file:line
};

// Skips comments and includes.
std::vector<Literal> FindLiterals(std::string_view source, const std::string& file);

}  // namespace quillet
