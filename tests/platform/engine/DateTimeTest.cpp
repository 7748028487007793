/*
 * Checks reading, storing and limiting of dates against the fixture's clock, which stands at
 * 2030-01-15 12:00 UTC.
 */
#include "platform/engine/DateTime.h"

#include "support/EngineTest.h"

namespace quillet {
namespace {

using Kind = DateTime::Kind;
using DateTimeTest = EngineTest;

constexpr const char* kWhole = "yyyy-MM-dd HH:mm:ss.fff";

TEST_F(DateTimeTest, ReadsBothFormsAndRefusesWhatIsNotADate) {
  // Four spellings of that one moment: 13:30 at +01:30 and 07:00 at -0500 are both 12:00 UTC.
  for (const char* text : {"2030-01-15T12:00:00Z", "2030-01-15T13:30:00.000+01:30",
                           "2030-01-15T07:00-0500", " Tue, 15 Jan 2030 12:00:00 GMT\r\n"}) {
    EXPECT_EQ(DateTime::Parse(text), DateTime::UtcNow()) << text;
  }
  EXPECT_EQ(DateTime::Parse("2028-02-29 23:59:59.25")->Format(kWhole), "2028-02-29 23:59:59.250");
  for (const char* text : {"", "soon", "2030-02-29", "2030-00-10", "2030-01-15T24:00:00Z",
                           "2030-01-15T12:00:00Zz", "Tue, 15 Foo 2030 12:00:00 GMT"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  // Days count from Sunday as 0, so Tuesday is 2.
  EXPECT_EQ(DateTime::UtcNow().DayOfWeek(), 2);
}

TEST_F(DateTimeTest, TheStoredFormKeepsTheKindAndTheUniversalMoment) {
  // The ticks of 100 ns from year 1 to 1970, with the universal kind marked in bit 62.
  EXPECT_EQ(DateTime::FromUnixSeconds(0).ToBinary(), 621355968000000000 + (int64_t{1} << 62));

  clock->zoneOffset = TimeSpan::FromHours(2);
  const int64_t stored = DateTime::Now().ToBinary();
  EXPECT_EQ(DateTime::FromBinary(stored).Hour(), 14);
  clock->zoneOffset = TimeSpan::FromHours(-5);
  // The stored moment is 12:00 UTC, so the hour follows the zone at reading: 14 at +2, 7 at -5.
  EXPECT_EQ(DateTime::FromBinary(stored).Hour(), 7);
  EXPECT_EQ(DateTime::FromBinary(stored).GetKind(), Kind::kLocal);
  EXPECT_EQ(DateTime::FromBinary(stored).ToUniversal(), DateTime::UtcNow());
}

TEST_F(DateTimeTest, WildValuesAreHeldToTheCalendar) {
  EXPECT_EQ(DateTime::UtcNow().AddDays(1e300).Format(kWhole), "9999-12-31 23:59:59.999");
  EXPECT_EQ(DateTime::UtcNow() - TimeSpan::FromDays(1e300), DateTime());
  // NaN adds nothing, whereas values out of range stop at the nearest end of the calendar.
  EXPECT_EQ(DateTime::UtcNow().AddHours(NAN), DateTime::UtcNow());
  EXPECT_EQ(DateTime::FromBinary(INT64_MAX), DateTime::Max());
  EXPECT_EQ(DateTime::FromBinary(-1), DateTime());
}

}  // namespace
}  // namespace quillet
