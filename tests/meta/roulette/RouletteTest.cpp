/*
 * Checks the prize wheel in two layers. RouletteOddsTest puts small tables of its own into the
 * remote config and looks at numbers alone: how chances are scaled, which table a level gets and
 * how a draw becomes an index. RouletteTest plays the running game: it opens the pop-up, taps
 * through it as a player would and compares what is owned or seen with the table that the manager
 * gives. Where it needs other tables, it sets them with SetRemote before the game starts.
 */
#include "meta/rewards/RewardPanel.h"
#include "meta/roulette/Roulette.h"

#include "driver/GameProbe.h"
#include "meta/roulette/RouletteLootManager.h"
#include "meta/roulette/RoulettePoolSpawner.h"
#include "meta/roulette/RoulettePopUp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/PuzzleTest.h"
#include "support/RewardTest.h"
#include "ui/PopUps/PopUp.h"
#include "ui/PopUps/PopUpForegroundCanvas.h"
#include "ui/PopUps/PopUp_Template.h"

namespace quillet {
namespace {

using namespace testing;

std::vector<int> ChancesOf(const Roulette_Loot_Table& table) {
  std::vector<int> chances;
  for (const Roulette_Loot& loot : table.loots) chances.push_back(loot.chances);
  return chances;
}

class RouletteOddsTest : public PuzzleTest {
 protected:
  RouletteOddsTest() {
    Roulette_Data& data = RemoteConfigManager::Roulette();
    data.chance_base = 100;
    data.tables = {
        {1, {{.reward_string = "5", .chances = 30}, {.reward_string = "1d", .chances = 10}}},
        {2, {{.reward_string = "1h", .chances = 7}}}};
    // Neither the first nor the last matching entry will do here: at level 21 the last match is
    // table 1, and at 41 the first is table 2. The choice has to go by the highest min_level.
    // There is no table 9.
    data.progression_sets = {{"UN",
                              {{.min_level = 20, .roulette_id = 2},
                               {.roulette_id = 1},
                               {.min_level = 40, .roulette_id = 9}}}};
  }
};

TEST_F(RouletteOddsTest, ChancesAreScaledToTheBase) {
  // The expected shares are rounded down, and the points still missing go one each to the entries
  // at the front. For 2, 2, 3 that is 28, 28 and 42, which makes 98, so the first two become 29.
  // Even an entry of 0 can gain a point this way. All zeros count as equal, a negative chance
  // counts as 0, and the sum of the last case does not fit into a 32-bit int.
  const std::pair<std::vector<int>, std::vector<int>> cases[] = {
      {{1, 1, 1}, {34, 33, 33}},
      {{2, 2, 3}, {29, 29, 42}},
      {{0, 0, 0}, {34, 33, 33}},
      {{0, 33, 34}, {1, 49, 50}},
      {{-5, INT32_MAX, INT32_MAX}, {0, 50, 50}}};
  for (const auto& [given, scaled] : cases) {
    Roulette_Loot_Table table;
    for (int chances : given) table.loots.push_back({.chances = chances});
    table.FixChances();
    EXPECT_EQ(ChancesOf(table), scaled);
  }
}

TEST_F(RouletteOddsTest, TheTableFollowsTheLevelAndTheSaleAndTheDrawsItsOdds) {
  // A min_level of 20 holds from level 21 on, so level 20 still gets table 1. With false the
  // discount loses its chance and the other prize takes all 100.
  EXPECT_THAT(ChancesOf(*RouletteLootManager::GetLootTable(20, false)), ElementsAre(100, 0));
  EXPECT_EQ(RouletteLootManager::GetLootTable(21, false)->id, 2);
  // For the missing table 9, table 1 stands in with its chances as given, neither scaled nor
  // stripped of the discount.
  EXPECT_THAT(ChancesOf(*RouletteLootManager::GetLootTable(41, false)), ElementsAre(30, 10));
  EXPECT_THAT(ReportedErrors(), ElementsAre(EndsWith("does not have the ID: 9")));

  const Roulette_Loot_Table onSale = *RouletteLootManager::GetLootTable(-1, true);
  int discounts = 0;
  // The discount has index 1, so the sum of the indices counts the discounts drawn. Its 10 chances
  // of 40 make 1000 in 4000 draws, with a standard deviation of about 27, so a margin of 100 is
  // rarely missed by chance.
  for (int draw = 0; draw < 4000; ++draw) discounts += onSale.IndexAt(Random::Value());
  EXPECT_NEAR(discounts, 1000, 100);
  // A draw of exactly 1 must still give an index within the table.
  EXPECT_EQ(onSale.IndexAt(1), 0u);
}

class RouletteTest : public RewardTest {
 protected:
  void Open() {
    PopUp::ShowAdvancedPopUp(PopUp::ROULETTE_ADV_POPUP);
    Wait(1);
  }

  // The prize whose picture stands highest, where the pointer is.
  static RewardData UnderThePointer() {
    // This has to be the table that the open wheel shows, or the index below would name another
    // prize.
    const auto table = RouletteLootManager::GetLootTable(GameController::LastIDLevel, false);
    const auto labels = FindComponents<RouletteSlate_Text>();
    const auto top = std::ranges::max(labels, {}, [](RouletteSlate_Text* label) {
      return label->RewardImage ? label->RewardImage->node().WorldPosition().y : -100;
    });
    // Full turns are folded away: a picture at 720.05 degrees counts as 0.05, which is upright.
    EXPECT_NEAR(std::remainder(top->RewardImage->node().WorldRotation(), 360), 0, 0.1);
    // A slice spans 45 degrees, so a label at 90 belongs to index 2. Rounding absorbs small float
    // errors, and at() throws if the index lies past the table.
    return *table->loots.at(std::lround(top->node().Rotation() / 45)).Reward();
  }
};

TEST_F(RouletteTest, TheWheelStopsOnThePrizeThatItPays) {
  StartWithCoins(0);
  for (auto direction :
       {RouletteDirection::Left, RouletteDirection::Right, RouletteDirection::Random}) {
    const bool video = direction == RouletteDirection::Right;
    Open();
    FindComponent<Roulette>()->default_SpinDirection = direction;
    FindComponent<Roulette>()->InfiniteSpin = direction != RouletteDirection::Random;
    if (video) Shots("wheel");
    Tap("Spin");
    Wait(0.4);
    // Neither a second tap on a turning wheel nor the Back key may keep the pop-up from reaching
    // its Claim button.
    if (!video) Tap("Spin");
    driver->Back();
    ASSERT_TRUE(WaitUntil([] { return CanTap("Claim"); }));
    // A spin asked for after the win must not change the prize, which is why the prize is read
    // only after the wait that follows.
    FindComponent<RoulettePopUp>()->Spin();
    Wait(0.5);
    if (video) Shots("wheel-won");

    const RewardData prize = UnderThePointer();
    // Prizes from earlier rounds stay with the player, so the payment is measured as a difference.
    const int before = Owned(prize.Currency_Key);
    Tap(video ? "WatchVideo" : "Claim");
    if (video) WatchVideo();
    ASSERT_TRUE(WaitUntilClosed("RoulettePopUp"));
    EXPECT_EQ(Owned(prize.Currency_Key) - before,
              video ? prize.VideoRewarded_Amount : prize.Amount);
    EXPECT_FALSE(Flow().NoAndroidBack);
  }
}

// A reminder opens the wheel at any level, even before the run's first win.
TEST_F(RouletteTest, NoShippedPrizeComesBeforeItsUnlock) {
  StartWithCoins(0);
  const auto& levels = RemoteConfigManager::ProgressionSettings();
  const SerializedCurrencyDictionary unlockedAt = {
      {"Bullseye", levels.PROGLVL_HINT_BULLSEYE},
      {"Rocket", levels.PROGLVL_HINT_ROCKET},
      {"Booster", levels.PROGLVL_STREAK_POPUP},
      {"Bees", RemoteConfigManager::GamePlaySettings().BEES_NO_BEES_UNTIL_LEVEL}};
  for (int level = GameController::LastIDLevel; level <= 30; ++level) {
    const Roulette_Loot_Table table = RouletteLootManager::GetLootTable(level, false).value();
    for (const Roulette_Loot& loot : table.loots) {
      const RewardData prize = loot.Reward().value();
      // A currency without an entry falls back to the level itself, so the check passes for it.
      EXPECT_GE(level, unlockedAt.ValueOr(prize.Currency_Key, level)) << loot.reward_string.Text();
      EXPECT_GT(prize.VideoRewarded_Amount, prize.Amount) << loot.reward_string.Text();
    }
  }
}

// The wheel stays open under its chest, until the chest closes it, but it has faded out: a player
// sees the chest alone, and so does the driver.
TEST_F(RouletteTest, UnderItsChestTheWheelIsNoLongerListed) {
  StartWithCoins(0);
  Open();
  Tap("Spin");
  ASSERT_TRUE(WaitUntil([] { return CanTap("Claim"); }));
  Tap("Claim");
  ASSERT_TRUE(WaitUntil([] { return std::ranges::count(Driver::Popups(), "ChestPopUp") > 0; }));
  Wait(0.5);
  EXPECT_TRUE(PopUp::IsAdvancedPopUpActive(PopUp::ROULETTE_ADV_POPUP));
  EXPECT_THAT(Driver::Popups(), ElementsAre("ChestPopUp"));
}

// How much is seen of the wheel's or the chest's own content, or of a still of the screen that
// fades away over them: a dimmer alone is a bare landscape.
float ContentSeen() {
  float most = 0;
  for (const char* name : {PopUp::ROULETTE_ADV_POPUP, PopUp::CHEST_ADV_POPUP}) {
    for (const auto& [open, node] : PopUp_Template::OpenPopUpsAndNodes()) {
      if (open == name) most = std::max(most, GameProbe::ContentOpacity(*node));
    }
  }
  const Node* still = PopUpForegroundCanvas::i()->node().Find("Cover/Still");
  return std::max(most, still && still->ActiveInHierarchy() ? GameProbe::Opacity(*still) : 0.f);
}

// The choice goes under the video, and never stands again: the ad gives way to the wheel, which
// gives way to the chest. At no frame after a claim, or after the video, does the wheel's dimmer
// stand empty between the two: the wheel faded out before the chest came in, and the ad gave way
// onto the dimmer alone.
TEST_F(RouletteTest, AClaimLeadsFromTheWheelOrItsVideoStraightToTheChest) {
  StartWithCoins(0);
  for (const bool video : {true, false}) {
    SCOPED_TRACE(video ? "after the video" : "after the claim");
    Open();
    Tap("Spin");
    ASSERT_TRUE(WaitUntil([] { return CanTap("Claim"); }));
    Tap(video ? "WatchVideo" : "Claim");
    if (video) {
      // The game is also unpaused just before the video, so its start has to be seen before its
      // end is waited for.
      ASSERT_TRUE(WaitUntil(Application::Paused));
      ASSERT_TRUE(WaitUntil([] { return !Application::Paused(); }));
    }
    int framesBare = 0;
    const std::vector<std::string> chestAlone{"ChestPopUp"};
    // The condition doubles as a probe: each call counts a bare frame first, and only then decides
    // whether the chest stands alone and opaque.
    ASSERT_TRUE(WaitUntil([&] {
      framesBare += ContentSeen() < 0.1f;
      if (video) {
        EXPECT_FALSE(GameProbe::Shows(FindComponent<RoulettePopUp>()->RewardPanel->node()));
        EXPECT_FALSE(CanTap("Claim"));
      }
      return Driver::Popups() == chestAlone && ContentSeen() > 0.99f;
    }));
    EXPECT_EQ(framesBare, 0);
    Tap("Collect");
    ASSERT_TRUE(WaitUntilClosed("RoulettePopUp"));
  }
}

TEST_F(RouletteTest, ADiscountIsClaimedAtOnce) {
  // The discount is the only prize, so it comes up whatever is drawn. Claim is never tapped: the
  // spin alone has to start the sale and close the wheel.
  SetRemote("ROULETTE_23", Json::Parse(R"({"time_sale_roulette": 2, "tables": [
      {"loots": [{"tier": 1, "reward_string": "1d5"}]}]})"));
  StartWithCoins(0);
  Open();
  Tap("Spin");
  ASSERT_TRUE(WaitUntilClosed("RoulettePopUp"));
  EXPECT_TRUE(Player().Sale().isOnSale());
}

TEST_F(RouletteTest, BadDataClosesTheWheelByTheUsualSteps) {
  for (const char* tables :
       {"[]", R"([{"loots": []}])", R"([{"loots": [{"reward_string": ""}]}])"}) {
    SetRemote("ROULETTE_23", Json::Object({{"tables", Json::Parse(tables)}}));
    StartWithCoins(0);
    bool closed = false;
    // Set before Open(), because the pop-up has to open and close within the second that Open()
    // waits.
    RoulettePopUp::DoOnClose = [&] { closed = true; };
    Open();
    EXPECT_TRUE(closed) << tables;
    EXPECT_FALSE(IsOpen("RoulettePopUp"));
    EXPECT_FALSE(Flow().NoAndroidBack);
  }
}

}  // namespace
}  // namespace quillet
