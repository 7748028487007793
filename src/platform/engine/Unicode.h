#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8 everywhere. These count code points; a broken byte reads as U+FFFD.
namespace quillet::Unicode {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
std::string Encode(char32_t codePoint);
size_t Length(std::string_view text);
std::string Substring(std::string_view text, size_t first, size_t count = std::string::npos);
std::vector<std::string> Characters(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string Compose(std::string_view text);  // NFC

}  // namespace quillet::Unicode
