/*
 * Checks how texts become typed values, with no server involved: the table is split into cells, a
 * cell is parsed as the requested type, and a key is read before start-up. A read that finds no
 * key or cannot convert its text gives a zero value and a report.
 */
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "support/FoundationTest.h"

namespace quillet {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using RemoteValuesTest = FoundationTest;

TEST_F(RemoteValuesTest, TheTableIsSplitAtCommasOutsideQuotes) {
  const auto split = DefaultsTable::specialSeparatorForQuotationMarksValues;
  // Inside quotes a comma is plain text and a doubled quote stands for one. Quotes may also open
  // in the middle of a cell, as in a"b,c".
  EXPECT_THAT(split(R"(K,"{""a"":""b,c""}",x)"), ElementsAre("K", R"({"a":"b,c"})", "x"));
  EXPECT_THAT(split(R"("x""y","z""")"), ElementsAre(R"(x"y)", R"(z")"));
  EXPECT_THAT(split(R"(a"b,c")"), ElementsAre("ab,c"));
  EXPECT_THAT(split(""), ElementsAre(""));

  resourceFolder.Write("tables/Default_RC.csv", "Key,Value\r\nA, 12,two\r\n\nB,12.5,\nC\n");
  std::optional<DefaultsTable::Rows> rows;
  RemoteConfigManager::GetAllDefaults([&](auto read) { rows = read; });
  Frames(2);
  // Both line endings work, the header and the blank line give no row, and NEW_VERSION is there
  // without being in the file. C has no value cell: it keeps its key but causes the one report
  // below.
  ASSERT_THAT(rows.value().Keys(), ElementsAre("A", "B", "C", "NEW_VERSION"));
  EXPECT_THAT(rows->At("A"), ElementsAre(DefaultValue{"12", true}, DefaultValue{"two"}));
  EXPECT_THAT(rows->At("B"), ElementsAre(DefaultValue{"12.5"}));
  EXPECT_THAT(ReportedErrors(), ElementsAre("RC: Missing columns on RC Defaults Item"));
}

TEST_F(RemoteValuesTest, TextsAreParsedAsTheRequestedType) {
  for (const char* text : {"TRUE", "1", "no"}) EXPECT_TRUE(TryParseStringValue<bool>(text).Value);
  for (const char* text : {"", "FALSE", "0"}) EXPECT_FALSE(TryParseStringValue<bool>(text).Value);
  EXPECT_EQ(TryParseStringValue<double>(" 1,234.5 ").Value, 1234.5);
  EXPECT_EQ(TryParseStringValue<float>("5-").Value, -5);
  for (const char* text : {"1e3", "-5-", "", "1.2,3"}) {
    EXPECT_TRUE(TryParseStringValue<double>(text).IsNull) << text;
  }
  // 4294967297 is 2^32 + 1. The string parser refuses it as out of range, while the config parser
  // keeps the low 32 bits, which are 1. They differ on 1e3 as well.
  EXPECT_TRUE(TryParseStringValue<int>("4294967297").IsNull);
  EXPECT_EQ(TryParseConfigValue<int>({"4294967297"}).Value, 1);
  EXPECT_TRUE(TryParseConfigValue<bool>({"2"}).Value);
  EXPECT_EQ(TryParseConfigValue<double>({"1e3"}).Value, 1000);
  EXPECT_TRUE(TryParseConfigValue<int64_t>({"abc"}).IsError);
  EXPECT_TRUE(TryParseConfigValue<float>({"1"}).IsError);
  EXPECT_TRUE(TryParseStringValue<RCBytes>("a").IsError);
  EXPECT_THAT(TryParseConfigValue<RCBytes>({"a"}).Value, ElementsAre('a'));
}

TEST_F(RemoteValuesTest, AReadBeforeStartUpFallsBackToTheDefaults) {
  resourceFolder.Write("tables/Default_RC.csv", "Key,Value\nNUMBER,4\nWORD,abc\n");
  EXPECT_EQ(RemoteConfigManager::GetValue<int>("NEW_VERSION"), 0);
  EXPECT_EQ(RemoteConfigManager::GetValue<std::string>("NUMBER"), "4");
  // Two reads have been made by now, but the early call is noted once.
  EXPECT_THAT(Breadcrumbs(), Contains(HasSubstr("called before RC Initialization")).Times(1));
  EXPECT_EQ(RemoteConfigManager::GetValue<int>("WORD"), 0);
  EXPECT_EQ(RemoteConfigManager::GetValue<double>("OTHER"), 0);
  RemoteConfigManager::GetValue<RCBytes>("NEW_VERSION");
  EXPECT_THAT(ReportedErrors(),
              ElementsAre("RemoteConfig Error: data on WORD is not int",
                          "RemoteConfig Error! OTHER Cannot be found on the RemoteConfig",
                          HasSubstr("Cannot convert data on NEW_VERSION")));
}

}  // namespace

}  // namespace quillet
