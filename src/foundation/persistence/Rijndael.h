#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillet::Rijndael {

// The texts of the failures, from which a failed load tells its likely cause.
inline constexpr char kNoBytes[] = "cipherText";
inline constexpr char kNoKey[] = "Key";
inline constexpr char kBadLength[] = "Length of the data to decrypt is invalid.";
inline constexpr char kBadPadding[] = "Padding is invalid and cannot be removed.";

// The cipher of the save files: AES-256 with the build's vector, over UTF-8 text. Encrypt answers
// nothing on a failure; Decrypt logs it and throws std::runtime_error.
std::optional<std::string> Encrypt(std::string_view text, std::string_view key);
std::string Decrypt(std::string_view bytes, std::string_view key);

}  // namespace quillet::Rijndael
