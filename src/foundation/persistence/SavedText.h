#pragma once

#include <string>
#include <string_view>

namespace quillet::SavedText {

// Two ways to compare the JSON texts of saved records while ignoring their save times. The first
// relies on the time being the first member, and never finds empty texts equal.
std::string cropJson(std::string_view json);
bool compareJsons(std::string_view json1, std::string_view json2);

// The second removes every member "Save_Time_Binary", numbered ones too, and leaves the commas.
std::string cropRegex(std::string_view json);
bool compareRegex(std::string_view json1, std::string_view json2);

}  // namespace quillet::SavedText
