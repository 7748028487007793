/*
 * Writes records to JSON text and reads them back, checking the exact text, the defaults that
 * survive bad input and the errors for text that is no object.
 */
#include "platform/engine/Record.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

enum class Tier { Bronze, Gold };
BOOST_DESCRIBE_ENUM(Tier, Bronze, Gold)

struct Stamped {
  int64_t stamp = 0;
  QUILLET_RECORD(Stamped, (), stamp);
};

struct Prize : Stamped {
  std::string title = "none";
  int amount = 5;
  float chance = 0.1f;
  Tier tier = Tier::Bronze;
  std::vector<bool> days;
  QUILLET_RECORD(Prize, (Stamped), title, amount, chance, tier, days);
};

TEST(RecordTest, KeepsOrderAndAllSixtyFourBitsThroughItsText) {
  Prize prize;
  // Beyond 2^53, so a detour through a double would change its last digits.
  prize.stamp = -8583012345678901233;
  prize.title = "É\"\n\x01";
  prize.tier = Tier::Gold;
  prize.days = {true, false};
  const std::string text = ToJson(prize).Dump();
  // Fields of the base come first, and an enum is written as its number.
  EXPECT_EQ(text, R"({"stamp":-8583012345678901233,"title":"É\"\n\u0001","amount":5,)"
                  R"("chance":0.1,"tier":1,"days":[true,false]})");

  Prize read;
  ParseRecord(text, read);
  EXPECT_EQ(ToJson(read).Dump(), text);
}

TEST(RecordTest, KeepsDefaultsForWrongKindsAndHoldsNumbersToTheirRange) {
  Prize prize;
  // 1e300 is held to the largest int, and an enum may also be read by its name; the other fields
  // keep their defaults.
  ParseRecord(R"({"title": [], "amount": 1e300, "chance": "x", "tier": "Gold", "days": 3})", prize);
  EXPECT_EQ(ToJson(prize).Dump(), R"({"stamp":0,"title":"none","amount":2147483647,)"
                                  R"("chance":0.1,"tier":1,"days":[]})");
  for (const char* text : {"", "[]", "7", "{\"amount\":"}) {
    EXPECT_THROW(ParseRecord(text, prize), JsonError) << text;
  }
}

}  // namespace
}  // namespace quillet
