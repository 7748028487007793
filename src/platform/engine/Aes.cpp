/*
 * Runs OpenSSL's cipher over a whole string in one go, with one routine for both directions.
 * Failures of any step come back as an empty optional, without partial output.
 */
#include "platform/engine/Aes.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace quillet::Aes {
namespace {

// The values are the ones that EVP_CipherInit expects for its direction.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::optional<std::string> Transform(Direction direction, std::string_view input,
                                     std::string_view key, std::string_view vector) {
  // OpenSSL takes bare pointers and reads 32 and 16 bytes from them, whatever the strings hold.
  if (key.size() != kKeyBytes || vector.size() != kBlockBytes) return std::nullopt;
  // Lengths are int in OpenSSL, and the output may be a block longer than the input.
  if (input.size() > INT_MAX - kBlockBytes) return std::nullopt;

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  std::string output(input.size() + kBlockBytes, '\0');
  auto* const out = reinterpret_cast<unsigned char*>(output.data());
  int body = 0;
  int tail = 0;
  const bool done =
      context &&
      EVP_CipherInit(context.get(), EVP_aes_256_cbc(), Bytes(key), Bytes(vector), direction) &&
      EVP_CipherUpdate(context.get(), out, &body, Bytes(input), static_cast<int>(input.size())) &&
      EVP_CipherFinal(context.get(), out + body, &tail);
  if (!done) return std::nullopt;
  // Encrypting 20 bytes gives 16 from the update and 16 from the final call; decrypting those 32
  // gives 16 and then 4.
  output.resize(body + tail);
  return output;
}

}  // namespace

std::optional<std::string> Encrypt(std::string_view plain, std::string_view key,
                                   std::string_view vector) {
  return Transform(kEncrypt, plain, key, vector);
}

std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key,
                                   std::string_view vector) {
  return Transform(kDecrypt, cipher, key, vector);
}

}  // namespace quillet::Aes
