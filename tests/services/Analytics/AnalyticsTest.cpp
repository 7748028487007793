/*
 * Checks the names that analytics events go out under, and when levels, rewarded videos, starts
 * and minutes of play send one. The first test builds names from bare configs with no game
 * running, while the fixture's tests play the game and read the sent events back from the journal.
 * TakeEvents empties that journal, so a check sees just what happened since the one before it, and
 * a test that wants a clean slate calls it once and drops the result.
 */
#include "services/Analytics/Analytics.h"

#include "support/FlowTest.h"

namespace quillet {
namespace {

using namespace testing;
using enum AnalyticsOrder;

TEST(AnalyticsNamesTest, AreBuiltFromTheirParts) {
  // Empty parts leave no stray underscore. A group stands before the number unless swap is set,
  // and a number wider than the four digits is kept whole, as in 123456_EN_T. With legacy off the
  // number is dropped while group and extra text stay, so amount 7 with E gives T_E_EN.
  const struct {
    bool legacy;
    AnalyticsOrder order;
    AnalyticsDetails details;
    const char* language;
    const char* name;
  } cases[] = {
      {true, N_X_L, {.amount = 7}, "EN", "T_0007_EN"},
      {true, N_X_L, {.amount = 0}, "", "T_0000"},
      {true, N_X_L, {.amount = 5, .counted = true}, "", "T_x0005"},
      {true, N_X_L, {.amount = 5, .group = "G", .swap = true}, "EN", "T_0005_G_EN"},
      {true, N_X_L, {.amount = 20, .group = "Shop"}, "", "T_Shop_0020"},
      {true, N_X_L, {.extraText = "Money"}, "", "T_Money"},
      {true, L_N_X, {.amount = 3, .extraText = "E", .swap = true}, "EN", "EN_T_0003_E"},
      {true, X_L_N, {.amount = 123456}, "EN", "123456_EN_T"},
      {false, N_X_L, {.amount = 7, .extraText = "E"}, "EN", "T_E_EN"},
      {false, L_X_N, {.amount = 7, .group = "G"}, "EN", "EN_G_T"},
  };
  for (const auto& [legacy, order, details, language, name] : cases) {
    SingleAnalyticConfig config{
        .LegacyAnalytic = legacy, .Text = "T", .AmountOfDigits = 4, .FormatOrder = order};
    EXPECT_EQ(config.NameFor(details, language), name);
  }

  // With the digits left at their default, 5 is padded to T_005, but an amount of 1 adds no number
  // at all.
  SingleAnalyticConfig narrow{.LegacyAnalytic = true, .Text = "T"};
  EXPECT_EQ(narrow.NameFor({.amount = 1}, ""), "T");
  EXPECT_EQ(narrow.NameFor({.amount = 150}, ""), "T_150");
  EXPECT_EQ(narrow.NameFor({.amount = 5}, ""), "T_005");
}

class AnalyticsTest : public FlowTest {
 protected:
  // Those since the last call.
  std::vector<std::string> TakeEvents() {
    std::vector<std::string> names;
    for (const Json& event : Calls("analytics", "event")) {
      // An event with a screen_name parameter is known by that; where the lookup yields null, its
      // own name is used.
      const Json& screen = event["parameters"]["screen_name"];
      names.push_back((screen.IsNull() ? event["name"] : screen).AsString());
    }
    // This drops the calls to the other services too, so read those first.
    journal.clear();
    return names;
  }
};

TEST_F(AnalyticsTest, ANewPlayerIsReported) {
  Start();
  ReachLevel();
  EXPECT_THAT(TakeEvents(), IsSupersetOf({"NewUser", "NewUser_EN", "Game_0001_EN", "EN_Game_0001",
                                          "Info_Init_No"}));
}

TEST_F(AnalyticsTest, OnlyTheChosenLevelsAreReported) {
  // The same hint is given on 25 and 26, which leaves the level as the difference between an event
  // with its number and none.
  StartAtLevel(25, [](Profile& profile) { profile.Currency = {{"Money", 300}, {"Rocket", 2}}; });
  Session().GiveHint(HintTypes::kHint);
  FindAllWords();
  ASSERT_EQ(ReachLevel(), 26);
  Session().GiveHint(HintTypes::kHint);
  EXPECT_THAT(TakeEvents(),
              AllOf(IsSupersetOf({"Hint", "Hint_0025_EN", "Game_End", "Coins_0025_Many"}),
                    Each(Not(AnyOf("Game_0026_EN", "Hint_0026_EN")))));
}

TEST_F(AnalyticsTest, VideosAreGroupedByLevelAndCounted) {
  StartAtLevel(3);
  TakeEvents();
  // Of these three levels just 21 gives an RV_Chest event, named after the upper end of its group,
  // 0040.
  for (int level : {0, 21, 501}) Analytics::FireRewaredViewed("Chest", level);
  Analytics::FireRewaredViewed("Roulette", 20, true, "Money");
  EXPECT_THAT(TakeEvents(), ElementsAre("RV_Chest_0040", "Rewardedviewed_NoCoinPopUp",
                                        "Rewardedviewed", "RV_Roulette_Money", "Rewardedviewed"));

  SingleAnalyticConfig_x counted;
  ParseRecord(R"({"Use": true, "Text": "Seen", "ParameterName": "n", "Localize": "No",
                  "UniqueID": "Seen", "GroupSize": 5, "MaxSize": 10})",
              counted);
  // Counting to 16 passes 15, the next multiple of 5, to show that MaxSize ends the events but not
  // the count.
  for (int count = 1; count <= 16; ++count)
    EXPECT_EQ(Analytics::i()->LaunchEvent(counted, {}, true), count);
  const std::vector<Json> sent = Calls("analytics", "event");
  ASSERT_THAT(sent, SizeIs(2));
  EXPECT_EQ(sent[1].Dump(), R"({"name":"Seen","parameters":{"n":10}})");
}

TEST_F(AnalyticsTest, StartsAndMinutesOfPlayHaveTheirMilestones) {
  // Spot 1 counts from zero and is the x; the 1 before it still works as a milestone. The 2.9 is
  // read as 2, so the second start reports it.
  SetRemote("ANALYTICS_SESSION",
            Json::Object({{"sessionTime", "1;x;7"}, {"sessionAmount", "2.9"}}));
  StartAtLevel(3);
  EXPECT_THAT(TakeEvents(), Each(Not(StartsWith("SESSION"))));
  Restart();
  ReachLevel();
  EXPECT_THAT(ReportedErrors(), Contains(EndsWith("value at spot 1 might be non-Integer")));
  EXPECT_THAT(TakeEvents(), AllOf(Contains("SESSION_AMOUNT_2"), Not(Contains("SESSION_TIME_1"))));
  Wait(61);
  EXPECT_THAT(TakeEvents(), Contains("SESSION_TIME_1"));
}

// Each milestone counts from the start of play, not from the one before.
TEST_F(AnalyticsTest, EveryMilestoneOfPlayCountsFromTheStart) {
  SetRemote("ANALYTICS_SESSION", Json::Object({{"sessionTime", "1,3"}}));
  StartAtLevel(3);
  // This is 170 seconds, and the next wait makes 190, just past the third minute. Counted from the
  // first milestone, the second would not come before 240.
  Wait(3 * 60 - 10);
  EXPECT_THAT(TakeEvents(), AllOf(Contains("SESSION_TIME_1"), Not(Contains("SESSION_TIME_3"))));
  Wait(20);
  EXPECT_THAT(TakeEvents(), Contains("SESSION_TIME_3"));
}

}  // namespace
}  // namespace quillet
