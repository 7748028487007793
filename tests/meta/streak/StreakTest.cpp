/*
 * Follows a winning streak through the running game: wins move it up a ladder of rewards, a long
 * absence breaks it and a boost protects it. The tests start from a profile on a chosen step, move
 * the clock or win a level, and then compare StreakManager with what the win pop-up and the streak
 * pop-up show. Steps count from 0 in the manager, but from 1 on the marker.
 */
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/ControllerEvents.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/streak/StreakManager.h"
#include "meta/streak/StreakMarkerPanel.h"
#include "meta/streak/StreakPopUp.h"
#include "platform/ui/Text.h"
#include "support/FlowTest.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr double kDay = 86400;

class StreakTest : public FlowTest {
 protected:
  void StartOnStep(int step) {
    StartAtLevel(14, [step](Profile& profile) {
      profile.Progression().Unlock_Streak = true;
      profile.SetStreak_Current_Streak(step);
    });
  }
  static void UseLadder(std::string ladder) {
    // The ladder is one string with a comma between steps. Changing the setting is not enough:
    // DoStreakList() has to run again to build the list of steps from it.
    RemoteConfigManager::ProgressionSettings().STREAK_REWARDS = std::move(ladder);
    StreakManager::DoStreakList();
  }
  void StayAway(double seconds) {
    // The clock moves while the game is out of focus, so the absence is noticed when the focus
    // returns. The wait leaves time for that.
    driver->SetFocused(false);
    driver->MoveClock(seconds);
    driver->SetFocused(true);
    Wait(1);
  }
  void Win() {
    FindAllWords();
    ASSERT_TRUE(WaitForPopUp(PopUp::WIN_ADV_POPUP));
  }
  static std::string Marker() { return FindComponent<StreakMarkerPanel>()->ThingText->GetText(); }
};

TEST_F(StreakTest, AWinMovesTheMarkerAndTheNextLevelGetsTheBees) {
  StartOnStep(0);
  Win();
  // The marker first stands on the old step, 0 shown as 1, and moves to the new one during the
  // next second. Both waits depend on that timing.
  Wait(0.9);
  EXPECT_EQ(Marker(), "1");
  Wait(1);
  EXPECT_EQ(Marker(), "2");
  EXPECT_THAT(Texts(), Contains("Win 1 more level for"));
  Shot("win-streak");

  EXPECT_EQ(ReachLevel(), 15);
  // The bees go straight into the words of the next level and are not added to what the player
  // owns.
  EXPECT_EQ(Session().AmountOfWordsWithBees, 1);
  EXPECT_EQ(CurrencyManager::Owned("Bees"), 0);
  EXPECT_EQ(StreakManager::CurrentStreak(), 1);
}

// Far longer than a ladder drawn step by step could be: a win then would never end.
TEST_F(StreakTest, TheLongestLadderShowsTheStepsAroundTheCurrentOne) {
  constexpr int kSteps = Progression_RCSettings::kMostStreakSteps;
  std::string ladder = "0";
  // The first step is already in the string, so the loop starts at 1 and the ladder ends up with
  // exactly kSteps steps.
  for (int step = 1; step < kSteps; ++step) ladder += ",1b";
  SetRemote("PROGRESION_23", Json::Object({{"STREAK_REWARDS", ladder}}));
  StartOnStep(kSteps / 2);
  Win();
  Wait(0.9);
  EXPECT_EQ(Marker(), std::to_string(kSteps / 2 + 1));
  Wait(1);
  EXPECT_EQ(Marker(), std::to_string(kSteps / 2 + 2));
  EXPECT_EQ(StreakManager::CurrentStreak(), kSteps / 2 + 1);
  // Only a window of slates may exist, however long the ladder is.
  EXPECT_LE(FindComponents<StreakSlate>().size(), 10u);
}

TEST_F(StreakTest, ReachingTheTopPromisesNoFurtherWins) {
  // The win leads to step 3, the top of this ladder. A count of games to a richer step is -1
  // there, and must not reach the text.
  StartOnStep(2);
  Win();
  Wait(0.9);
  EXPECT_THAT(Texts(), Not(Contains(HasSubstr("-1"))));
  EXPECT_THAT(Texts(), Contains("Keep playing to keep your bees!"));
}

TEST_F(StreakTest, TooLongAnAbsenceBreaksItUnlessABoostRuns) {
  StartOnStep(2);
  StayAway(kDay - 5);
  EXPECT_EQ(StreakManager::CurrentStreak(), 2);
  StayAway(kDay + 5);
  EXPECT_EQ(StreakManager::CurrentStreak(), 0);
  EXPECT_EQ(StreakManager::LastStreak(), 0);

  // The boost is given in minutes, here three days. It lifts the streak to the top step, 3, and
  // outlasts the two days away.
  StreakManager::SetStreakBoost(3 * 24 * 60);
  StayAway(2 * kDay);
  EXPECT_EQ(StreakManager::CurrentStreak(), 3);

  // Only one day of the boost is left, so it runs out during these two days. The break has to be
  // found at a restart as well, not just when the focus returns.
  driver->SetFocused(false);
  driver->MoveClock(2 * kDay);
  Restart();
  ReachLevel();
  EXPECT_EQ(StreakManager::CurrentStreak(), 0);
}

TEST_F(StreakTest, AWonBoosterOpensALockedStreakOnItsTopStep) {
  StartAtLevel(14, [](Profile& profile) { profile.Progression().Unlock_Streak = false; });
  RewardData::GiveRewardsToPlayer(RewardData::Deserialize_Rewards("90o"));
  EXPECT_TRUE(Player().Progression().Unlock_Streak);
  EXPECT_EQ(StreakManager::CurrentStreak(), StreakManager::TopStep());
  // The 90 in the reward is minutes; the margin of 0.1 allows for six seconds of play.
  EXPECT_NEAR(StreakManager::StreakBoostReminingTime().TotalMinutes(), 90, 0.1);
}

TEST_F(StreakTest, ALadderThatHasShrunkIsRepairedAtTheStart) {
  StartFrom(14, [](Profile& profile) {
    profile.SetStreak_Current_Streak(7);
    profile.SetStreak_Last_Streak(6);
  });
  ReachLevel();
  EXPECT_EQ(StreakManager::CurrentStreak(), 3);
  // The last streak ends one step below the current one. Cutting both to the top step would give 3
  // here as well.
  EXPECT_EQ(StreakManager::LastStreak(), 2);
}

TEST_F(StreakTest, LooksAheadToTheNextStepWithMoreBees) {
  StartOnStep(0);
  UseLadder("1b,1b,2b,2b,3b");
  // From step 0 the first step with more than 1 bee is two games away and gives 2. With a
  // subscription the player counts as being at the top, with 3 bees and no richer step, hence -1.
  EXPECT_EQ(StreakManager::AmountOfGamesForNextBeeReward(), StreakManager::BeesAhead(2, 2));
  StreakManager::isSuscriptionActive = true;
  EXPECT_EQ(StreakManager::AmountOfGamesForNextBeeReward(), StreakManager::BeesAhead(-1, 3));
}

TEST_F(StreakTest, ThePopUpPaysItsStepOnceAndCapsTheBees) {
  StartOnStep(0);
  // The first step holds 40 coins and a 9, of which a single free bee is expected below.
  UseLadder("40;0;0;0;9,1b,1b,1b,1b,1b,1b,2b");
  Session().AmountOfWordsWithBees = 1;
  std::vector<int> freeBees;
  GEvent_Controller_FreeBees_Given::RegisterListener(
      [&](const GEvent_Controller_FreeBees_Given& given) {
        freeBees.push_back(given.amountOfFreeBees);
      });
  int closes = 0;
  StreakPopUp::OnPopUpClosed = [&closes] { ++closes; };

  PopUp::ShowAdvancedPopUp(PopUp::STREAK_ADV_POPUP);
  const auto popUp = FindComponent<StreakPopUp>();
  popUp->PlayClicked();  // too early
  Wait(2);
  Shot("streak");
  Tap("Play");
  // A second click on a pop-up that is already closing must not pay, close or advance the streak
  // again.
  popUp->PlayClicked();
  Wait(1);
  EXPECT_FALSE(IsOpen(PopUp::STREAK_ADV_POPUP));
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(CurrencyManager::Owned("Money"), 40);
  EXPECT_EQ(CurrencyManager::Owned("Bees"), 0);
  EXPECT_THAT(freeBees, ElementsAre(1));
  EXPECT_EQ(StreakManager::CurrentStreak(), 1);
}

TEST_F(StreakTest, ThePopUpCountsABoostDownAndHeedsAnEarlyBackKey) {
  StartOnStep(0);
  StreakManager::SetStreakBoost(15);
  PopUp::ShowAdvancedPopUp(PopUp::STREAK_ADV_POPUP);
  // The key comes before the pop-up is ready for it. It is not lost: the pop-up still shows its
  // countdown after 1.5 seconds and closes by itself within the next two.
  driver->Back();
  Wait(1.5);
  EXPECT_THAT(Texts(), Contains(StartsWith("00:14:5")));
  Wait(2);
  EXPECT_FALSE(IsOpen(PopUp::STREAK_ADV_POPUP));
}

}  // namespace
}  // namespace quillet
