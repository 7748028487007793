#pragma once

#include <optional>
#include <string>
#include <string_view>

// AES-256 in CBC mode with PKCS7 padding, on strings of bytes.
namespace quillet::Aes {

inline constexpr size_t kKeyBytes = 32;
inline constexpr size_t kBlockBytes = 16;

// Nothing when the key or the vector has the wrong length, or the padding does not check out.
std::optional<std::string> Encrypt(std::string_view plain, std::string_view key,
                                   std::string_view vector);
std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key,
                                   std::string_view vector);

}  // namespace quillet::Aes
