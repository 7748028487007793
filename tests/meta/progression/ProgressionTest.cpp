#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/ControllerEvents.h"
#include "foundation/events/EconomyEvents.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/progression/ProgressionManager.h"
#include "meta/progression/UIProgressionSystem.h"
#include "platform/ui/Text.h"
#include "support/FlowTest.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class ProgressionTest : public FlowTest {
 protected:
  static std::vector<std::string> UnlockedAt(int level) {
    std::vector<std::string> aliases;
    for (const Unlock* unlock : ProgressionManager::Check(level)) {
      aliases.push_back(unlock->Unlock_Alias);
    }
    return aliases;
  }

  // Wins a level that raises the rank to 2, with everything due before it unlocked.
  void RankUpAt(int level, const Action& beforeTheWin = {}) {
    StartAtLevel(level, [](Profile& profile) { profile.Cheat_SetRankAndExp(20, 1); });
    ProgressionManager::Check(level - 1);
    if (beforeTheWin) beforeTheWin();
    FindAllWords();
    ASSERT_TRUE(WaitForPopUp(PopUp::LEVEL_UP_ADV_POPUP));
  }

  // Seconds until the condition holds, looked at every tenth; more than `most` if it never does.
  double SecondsUntil(const std::function<bool()>& condition, double most) {
    for (int tenths = 0; tenths <= most * 10; ++tenths) {
      if (condition()) return tenths / 10.0;
      Wait(0.1);
    }
    return most + 1;
  }
  double SecondsUntilTappable(std::string_view button, double most) {
    return SecondsUntil([button] { return CanTap(button); }, most);
  }
};

TEST_F(ProgressionTest, EachFeatureOpensOnceAtItsLevel) {
  StartAtLevel(3);
  EXPECT_THAT(UnlockedAt(5), IsEmpty());
  EXPECT_EQ(ProgressionManager::NextUnlock()->RankToUnlock(), 3);
  EXPECT_THAT(UnlockedAt(6), ElementsAre("Bullseye"));
  EXPECT_THAT(UnlockedAt(0), IsEmpty());
  EXPECT_STREQ((*ProgressionManager::LastUnlocked)->Unlock_Alias, "Bullseye");
  EXPECT_THAT(UnlockedAt(7), IsEmpty());
  EXPECT_FALSE(*ProgressionManager::LastUnlocked);
  EXPECT_EQ(CurrencyManager::Owned("Bullseye"), 2);

  Player().Progression().Unlock_Hint_Rocket = true;
  RemoteConfigManager::ProgressionSettings().PROGLVL_STREAK_POPUP = 8;
  EXPECT_THAT(UnlockedAt(99), ElementsAre("Streak", "Roulette"));
  EXPECT_EQ(CurrencyManager::Owned("Rocket"), 0);
  EXPECT_FALSE(ProgressionManager::NextUnlock());
}

TEST_F(ProgressionTest, AnUnlockWithoutItsFunctionsIsReported) {
  StartAtLevel(3);
  const Unlock hollow{.Unlock_Alias = "Hollow"};
  EXPECT_FALSE(hollow.Check(0));
  EXPECT_FALSE(hollow.HasFreeItems());
  EXPECT_THAT(ReportedErrors(), Contains("Progression: LevelGetter is null in object: Hollow"));
}

// Closing the game at any moment of the popup keeps them: they are saved with the rank.
TEST_F(ProgressionTest, ARanksCoinsArePaidWithTheLevelAndShownByThePopUp) {
  std::vector<int> coinsPaid;
  RankUpAt(3, [&coinsPaid] {
    GEvent_Currency_AddedCurrency::RegisterListener([&](const GEvent_Currency_AddedCurrency& paid) {
      if (paid.Type == "Money") coinsPaid.push_back(paid.Amount);
    });
  });
  EXPECT_THAT(coinsPaid, Contains(25));
  const int paid = CurrencyManager::Owned("Money");
  const auto saved = std::make_shared<Profile>()->Load();
  EXPECT_EQ(saved->CurrentRank(), 2);
  EXPECT_EQ(saved->Currency.ValueOr("Money"), paid);

  Wait(1.5);
  EXPECT_THAT(Texts(), Contains("+25"));
  driver->Back();
  Tap("Continue");  // before they fly to the counter
  EXPECT_EQ(ReachLevel(), 4);
  EXPECT_EQ(CurrencyManager::Owned("Money"), paid);
}

TEST_F(ProgressionTest, TheCardNamesWhatARankUnlocks) {
  const std::pair<int, const char*> unlocks[] = {
      {6, "Bullseye"}, {9, "Prize wheel"}, {12, "Win streak"}, {18, "Rocket"}};
  for (const auto& [level, name] : unlocks) {
    SCOPED_TRACE(name);
    RankUpAt(level);
    Wait(2);
    EXPECT_THAT(Texts(), IsSupersetOf({"Unlocked!", name}));
    Quit();
  }
}

TEST_F(ProgressionTest, OnceTheWheelIsOpenARankPaysNothingAndShowsWhatComesNext) {
  RankUpAt(10);
  const int before = CurrencyManager::Owned("Money");
  Wait(2.5);  // past the rank's coins, and before the wheel takes the popup's place
  EXPECT_THAT(Texts(), IsSupersetOf({"Unlocks at rank 5", "Win streak"}));
  Shot("level-up");
  EXPECT_EQ(CurrencyManager::Owned("Money"), before);
}

// No card of the chain after a new rank leaves the player without a way on, nor a way on that leads
// to an empty screen.
// A still of the win popup fades over the rank's card as it comes; the win popup itself has gone.
TEST_F(ProgressionTest, TheWinPopUpHasGoneAsTheRankComes) {
  StartAtLevel(6, [](Profile& profile) { profile.Cheat_SetRankAndExp(20, 1); });
  FindAllWords();
  Tap("Continue");
  ASSERT_TRUE(IsOpen(PopUp::LEVEL_UP_ADV_POPUP));
  EXPECT_FALSE(IsOpen(PopUp::WIN_ADV_POPUP));
}

TEST_F(ProgressionTest, EveryCardAfterANewRankOffersAWayOnSoon) {
  RankUpAt(6);  // the prize wheel is still locked: the card leads to the next level
  EXPECT_LE(SecondsUntilTappable("Continue", 2), 1);
  Quit();

  RankUpAt(21);  // nothing left to unlock, and the wheel follows two seconds after the card
  EXPECT_LE(SecondsUntilTappable("Continue", 2), 1.2);
  Tap("Continue");
  // The card goes at once, and the wheel comes onto its dimmer: the dimmed landscape never stands
  // alone between the two.
  EXPECT_FALSE(CanTap("Continue"));
  EXPECT_LE(SecondsUntil([] { return IsOpen(PopUp::ROULETTE_ADV_POPUP); }, 2), 0.1);

  Tap("Spin");
  Wait(0.5);
  Tap("Spin");  // stops it
  EXPECT_LE(SecondsUntilTappable("Claim", 4), 3);
  Tap("Claim");
  ASSERT_TRUE(WaitForPopUp(PopUp::CHEST_ADV_POPUP));
  EXPECT_LE(SecondsUntilTappable("Collect", 2), 1.5);
  const auto closed = std::make_shared<bool>(false);
  GEvent_ChestPopUp_Closed::RegisterListener([closed] { *closed = true; });
  Tap("Collect");
  // Its backdrop stays until the next level is up behind it, but it closes at once.
  EXPECT_LE(SecondsUntil([closed] { return *closed; }, 1), 0.5);
  EXPECT_EQ(ReachLevel(), 22);
}

TEST_F(ProgressionTest, TheBarFillsAndStartsOverAtANewRank) {
  StartAtLevel(3, [](Profile& profile) { profile.Cheat_SetRankAndExp(15, 4); });
  const auto bar = FindComponent<UIProgressionSystem>();
  const auto filled = [bar] {
    return bar->_expImage->Size().x / bar->_expImage->Parent()->Size().x;
  };
  EXPECT_NEAR(filled(), 0.5, 0.01);

  Player().SetCurrentExp(40);
  Player().FireUpdateExp(/*newLevel=*/true);
  Wait(0.7);
  EXPECT_NEAR(filled(), 1, 0.01);
  EXPECT_EQ(bar->_levelText->GetText(), "4");
  Wait(0.5);
  EXPECT_EQ(filled(), 0);
  EXPECT_EQ(bar->_levelText->GetText(), "5");
}

}  // namespace
}  // namespace quillet
