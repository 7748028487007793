#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Plain text handling that does not depend on the C locale.
namespace quillet::Strings {

std::string_view Trim(std::string_view text);
// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);
bool EqualIgnoringCase(std::string_view a, std::string_view b);  // ASCII only

// Every byte but letters, digits and "-._~" as %XX, so that the text holds no separator of an
// address.
std::string PercentEncode(std::string_view text);
// Reads each %XX; a '%' without two hexadecimal digits stays as it is.
std::string PercentDecode(std::string_view text);

// The whole text, less surrounding blanks, must be a finite number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace quillet::Strings
