/*
 * Checks the text and cipher helpers on small inputs with known results, above all at their edges:
 * broken UTF-8, numbers that do not fit, and ciphertext or keys of the wrong length.
 */
#include <gmock/gmock.h>

#include "platform/engine/Aes.h"
#include "platform/engine/Strings.h"
#include "platform/engine/Unicode.h"

namespace quillet {
namespace {

using testing::ElementsAre;

TEST(UnicodeTest, CountsCodePointsAndSurvivesBrokenBytes) {
  // The ß stays, having no capital of one character in the usual mapping.
  EXPECT_EQ(Unicode::ToUpper("año große"), "AÑO GROßE");
  EXPECT_EQ(Unicode::Substring("ÉTÉS", 1, 2), "TÉ");
  EXPECT_EQ(Unicode::Substring("É", 5), "");
  EXPECT_EQ(Unicode::Compose("n\u0303"), "ñ");
  // The literal is split because the hex escape would otherwise take the "a" as another digit.
  EXPECT_THAT(Unicode::Characters("\xc3"
                                  "añ"),
              ElementsAre("\ufffd", "a", "ñ"));
}

TEST(StringsTest, SplitsAndReadsOnlyWholeNumbersThatFit) {
  EXPECT_THAT(Strings::Split(", a, ", ", "), ElementsAre("", "a", ""));
  // Text put in is not searched again, or this would never end.
  EXPECT_EQ(Strings::Replace("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(Strings::ParseInt(" +12\r"), 12);
  EXPECT_EQ(Strings::ParseDouble("-1.5e2"), -150);
  // The last one is the largest int plus one.
  for (const char* text : {"", " ", "1x", "1.5", "+-1", "2147483648"}) {
    EXPECT_FALSE(Strings::ParseInt(text)) << text;
  }
  for (const char* text : {"nan", "inf", "1e999", "1,5"}) {
    EXPECT_FALSE(Strings::ParseDouble(text)) << text;
  }
}

TEST(AesTest, MatchesTheOpensslToolAndRefusesDamage) {
  const std::string key(Aes::kKeyBytes, 'k');
  const std::string vector(Aes::kBlockBytes, 'v');
  const std::string cipher = "\x14\x2a\x67\x82\xb0\x30\xf5\xd1\x24\x90\x9a\xb1\x2f\x82\x26\xe5";
  EXPECT_EQ(Aes::Encrypt("quillet", key, vector), cipher);
  EXPECT_EQ(Aes::Decrypt(cipher, key, vector), "quillet");
  // Fifteen bytes are no whole number of blocks.
  EXPECT_FALSE(Aes::Decrypt(cipher.substr(1), key, vector));
  EXPECT_FALSE(Aes::Decrypt("", key, vector));
  EXPECT_FALSE(Aes::Encrypt("quillet", "short", vector));
}

}  // namespace
}  // namespace quillet
