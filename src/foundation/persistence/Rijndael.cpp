/*
 * Encrypts UTF-8 text to AES bytes and back. Both directions reduce the key to ASCII bytes, check
 * their arguments and then run the cipher, and decryption also converts the plain bytes by their
 * byte-order mark. A failed check travels as an exception whose text says what was wrong, and the
 * text has to survive up to Decrypt's caller, because SavedRecord compares it with the constants
 * of the header.
 */
#include "foundation/persistence/Rijndael.h"

#include <stdexcept>

#include "BuildSettings.h"
#include "platform/engine/Aes.h"
#include "platform/engine/Log.h"
#include "platform/engine/Unicode.h"

namespace quillet::Rijndael {

namespace {

using namespace std::string_view_literals;

void Require(bool condition, const char* failure) {
  if (!condition) throw std::runtime_error(failure);
}

// An empty key is tested before the length, so that it fails with kNoKey, for which
// SavedRecord::LikelyCauses has an explanation. The text for a wrong length has none.
void CheckKey(std::string_view Key, std::string_view IV) {
  Require(!Key.empty(), kNoKey);
  Require(!IV.empty(), "IV");
  Require(Key.size() == Aes::kKeyBytes, "The key is not 32 characters long.");
}

// Each code point gives one byte, so the length test in CheckKey counts characters: "é" takes two
// bytes in UTF-8 but becomes a single '?'.
std::string AsciiBytes(std::string_view text) {
  std::string bytes;
  for (const char32_t c : Unicode::Decode(text)) bytes += c < 0x80 ? static_cast<char>(c) : '?';
  return bytes;
}

// UTF-16 or UTF-32, by the bytes in a unit, as UTF-8.
std::string FromWide(std::string_view bytes, size_t width, bool bigEndian) {
  constexpr char32_t kHighSurrogate = 0xD800, kLowSurrogate = 0xDC00;
  std::u32string text;
  // Bytes left over at the end that do not fill a unit are dropped.
  for (; bytes.size() >= width; bytes.remove_prefix(width)) {
    char32_t unit = 0;
    for (size_t i = 0; i < width; ++i) {
      unit = unit << 8 | static_cast<uint8_t>(bytes[bigEndian ? i : width - 1 - i]);
    }
    // Clearing the low ten bits leaves the base of a surrogate's range. A low surrogate that
    // follows no high one is kept as a unit of its own.
    const bool endsPair = (unit & ~0x3FF) == kLowSurrogate && !text.empty() &&
                          (text.back() & ~0x3FF) == kHighSurrogate;
    if (endsPair) {
      // The units D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      text.back() = 0x10000 + ((text.back() - kHighSurrogate) << 10) + (unit - kLowSurrogate);
    } else {
      text += unit;
    }
  }
  return Unicode::Encode(text);
}

// A leading byte-order mark selects the encoding.
std::string DecodeText(std::string plain) {
  const std::string_view bytes = plain;
  if (bytes.starts_with("\xEF\xBB\xBF")) return plain.substr(3);
  // This mark begins with the two bytes of the UTF-16 one below, so it must be tested first.
  // Without the sv suffix the literal would end at its first zero byte.
  if (bytes.starts_with("\xFF\xFE\0\0"sv)) return FromWide(bytes.substr(4), 4, false);
  if (bytes.starts_with("\0\0\xFE\xFF"sv)) return FromWide(bytes.substr(4), 4, true);
  if (bytes.starts_with("\xFF\xFE")) return FromWide(bytes.substr(2), 2, false);
  if (bytes.starts_with("\xFE\xFF")) return FromWide(bytes.substr(2), 2, true);
  return plain;
}

std::string EncryptStringToBytes(std::string_view plainText, std::string_view Key,
                                 std::string_view IV) {
  Require(!plainText.empty(), "plainText");
  CheckKey(Key, IV);
  return Aes::Encrypt(plainText, Key, IV).value();
}

std::string DecryptStringFromBytes(std::string_view cipherText, std::string_view Key,
                                   std::string_view IV) {
  Require(!cipherText.empty(), kNoBytes);
  CheckKey(Key, IV);
  // Tested ahead of the cipher, so that a cut-off file is reported as a bad length and not as bad
  // padding.
  Require(cipherText.size() % Aes::kBlockBytes == 0, kBadLength);
  std::optional<std::string> plain = Aes::Decrypt(cipherText, Key, IV);
  Require(plain.has_value(), kBadPadding);
  return DecodeText(std::move(*plain));
}

}  // namespace

std::optional<std::string> Encrypt(std::string_view text, std::string_view key) {
  try {
    return EncryptStringToBytes(text, AsciiBytes(key), BuildSettings::kSaveVector);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string Decrypt(std::string_view bytes, std::string_view key) {
  try {
    return DecryptStringFromBytes(bytes, AsciiBytes(key), BuildSettings::kSaveVector);
  } catch (const std::exception& failure) {
    Log::Info(std::string("Error: ") + failure.what());
    throw;
  }
}

}  // namespace quillet::Rijndael
