/*
 * Checks when the player is asked to rate the game, through the game's own popup or the store's
 * review, and how each answer affects later levels. Use writes the remote record before the start
 * and picks one of the two ways. WinLevel then finishes a level, and Asks moves on to the next one
 * and tells whether the question came up there.
 */
#include "Ads/AdsTest.h"
#include "foundation/Corvel/OstrelController.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "platform/desktop/LocalInAppReview.h"
#include "platform/engine/Service.h"
#include "services/RateCheck/InAppRateManager.h"
#include "services/RateCheck/RateCheckManager.h"
#include "services/RateCheck/RateRCSettings.h"

namespace quillet {
namespace {

class RateCheckTest : public AdsTest {
 protected:
  void Use(bool inAppReview) {
    // Both ways are configured each time, so isIAR alone decides between them: the review from
    // level 3 and a week apart, the popup at levels 2, 3 and 4.
    Json rate = Json::Parse(
        R"({"iarRate": {"rateMinLevel": 3, "daysToNextRate": 7}, "oldRate": {"rateLevels": "2,3,4"}})");
    rate.Set("isIAR", inAppReview);
    SetRemote("RATE", rate);
  }

  // Goes on to the next level's start, and answers whether that popup opens there.
  bool Asks(const char* popUp) {
    EXPECT_TRUE(TapThrough(
        [=] { return IsOpen(popUp) || (GameController::i() && GameController::Initialized); }));
    // The popup may open shortly after the level is ready, so a "no" is worth something only after
    // this wait.
    Wait(0.5);
    return IsOpen(popUp);
  }

  void WinLevel() {
    ReachLevel();
    FindAllWords();
  }
};

TEST_F(RateCheckTest, ThePopUpComesOncePerListedLevelUntilThePlayerSaysYes) {
  Use(/*inAppReview=*/false);
  StartFrom(2);
  ASSERT_TRUE(Asks("Rate"));
  Tap("No");
  Restart();
  EXPECT_FALSE(Asks("Rate"));

  WinLevel();
  ASSERT_TRUE(Asks("Rate"));
  Tap("Yes");
  Tap("Button0");
  EXPECT_EQ(Calls("device", "rating_page").size(), 1u);
  EXPECT_EQ(EventsWith("Rate_Yes").size(), 1u);
  // Level 4 is on the list too, so it is the Yes that keeps the popup away.
  WinLevel();
  EXPECT_FALSE(Asks("Rate"));
}

TEST_F(RateCheckTest, TheBannerMakesWayForTheShippedPopUpAndComesBack) {
  // Use is not called here: the shipped settings ask at the start of level 25.
  StartAtLevel(24);
  Wait(3);
  ASSERT_TRUE(AdManager::Banner_Shown());
  FindAllWords();
  ASSERT_TRUE(Asks("Rate"));
  EXPECT_FALSE(Shows("Ad"));
  Shot("rate");
  Tap("No");
  ASSERT_EQ(ReachLevel(), 25);
  Wait(1);
  EXPECT_TRUE(Shows("Ad"));
}

TEST_F(RateCheckTest, NobodyIsAskedOffline) {
  Use(/*inAppReview=*/false);
  StartFrom(2);
  // Goes offline only once the level is loading, so the start itself still has its network. Level
  // 2 is listed and would ask otherwise.
  ASSERT_TRUE(WaitForScene("Game"));
  Settings().online = false;
  EXPECT_FALSE(Asks("Rate"));
}

TEST_F(RateCheckTest, TheReviewIsLoadedALevelAheadAndThenRestsForAWeek) {
  Use(/*inAppReview=*/true);
  // Level 2 is below the minimum of 3: the review is requested there but not shown.
  StartFrom(2);
  EXPECT_FALSE(Asks("InAppReview"));
  EXPECT_EQ(Calls("review", "request").size(), 1u);
  std::vector<bool> seen;
  InAppRateManager::OnReview->Add([&seen](bool leftApp) { seen.push_back(leftApp); });

  WinLevel();
  ASSERT_TRUE(Asks("InAppReview"));
  EXPECT_TRUE(*InAppRateManager::OutForReview);
  Shot("review");
  Tap("Button0");
  Wait(0.2);
  EXPECT_THAT(seen, testing::ElementsAre(true));
  EXPECT_EQ(EventsWith("Rate_"), Names{"Rate_IAR_01"});
  EXPECT_FALSE(*InAppRateManager::OutForReview);

  WinLevel();
  EXPECT_FALSE(Asks("InAppReview"));
  // Level 4 came within the 7 days and was passed over; eight days later level 5 asks again.
  driver->MoveClock(8 * 86400);
  WinLevel();
  EXPECT_TRUE(Asks("InAppReview"));
  EXPECT_EQ(Player().rateTrys, 2);
}

TEST_F(RateCheckTest, AReviewThatWasNotLoadedComesALevelLater) {
  Use(/*inAppReview=*/true);
  StartAtLevel(2);
  Restart();  // a resumed level loads none
  ReachLevel();
  // An int, so that -1 means the callback has not run and 0 that it reported false.
  int launched = -1;
  InAppRateManager::ShowRateNow([&launched](bool called) { launched = called; });
  EXPECT_EQ(launched, 0);
  // With the minimum at 100 the ordinary check cannot bring the review at level 3, so the one that
  // opens there comes from the call that failed.
  RemoteConfigManager::Rate().iarRate.rateMinLevel = 100;
  WinLevel();
  EXPECT_TRUE(Asks("InAppReview"));
}

TEST_F(RateCheckTest, ThePopUpStandsInForAStoreThatFails) {
  struct BrokenStore : LocalInAppReview {
    void CreateReviewManager() override { throw std::runtime_error("no store"); }
  };
  Use(/*inAppReview=*/true);
  prepare = [] { ProvideService<InAppReview>(std::make_shared<BrokenStore>()); };
  StartFrom(2);
  EXPECT_TRUE(Asks("Rate"));
}

TEST_F(RateCheckTest, BrokenSettingsDoNotHoldUpTheStart) {
  for (const char* settings :
       {"nonsense", R"({"Links": [{"moduleName": "InAppRate"}, {"moduleName": "OldRate"}]})"}) {
    resourceFolder.Write("settings/RateModules.json", settings);
    Start();
    EXPECT_TRUE(WaitUntil(OstrelController::AllOstrelsFinished)) << settings;
  }
  // Reading ends at the first entry that is no number, which loses the 30, while the blank before
  // 15 does no harm.
  EXPECT_THAT(RateCheckManager::GetLevelsFromString("5, 15,x,30"), testing::ElementsAre(5, 15));
}

}  // namespace
}  // namespace quillet
