/*
 * Follows the daily gift from its remote schedule to the coins in the player's balance. The
 * fixture holds a set of rules and a list of the gift indices announced; a test changes the rules,
 * starts a level with a gift waiting, and then claims, closes or leaves the popup. The checks
 * cover paying once, keeping the level from getting stuck, changes of schedule and what the popup
 * and menu show. The last two cases use the shipped schedule instead.
 */
#include "DovrinLocalization/Localization.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/EconomyEvents.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/DailyGift/DailyGiftData.h"
#include "meta/DailyGift/DailyGiftManager.h"
#include "meta/DailyGift/DailyGiftPanelUI.h"
#include "support/FlowTest.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

constexpr const char* kPopUp = PopUp::DAILYGIFT_ADV_POPUP;

class DailyGiftTest : public FlowTest {
 protected:
  DailyGiftTest() {
    rules.dailyGifts = "10,20,30";
    // With -1 the gift does not pick itself, so a test that leaves this alone has to claim or
    // close it.
    rules.autoPickTime = -1;
    prepare = [this] {
      GEvent_Day_DailyGiftRecieved::RegisterListener(
          [this](const GEvent_Day_DailyGiftRecieved& given) { announced.push_back(given.index); });
    };
  }

  // Starts a level with that day's gift waiting, and waits for its popup.
  void StartWithGift(int day = 0) {
    // The rules are sent here, before the game starts, so a test must finish changing them before
    // it calls this.
    SetRemote(DailyGiftData::RC_KEY, ToJson(rules).Dump());
    StartFrom(4, [day](Profile& profile) {
      profile.SetNextGiftIndex(day);
      // The last gift lies four days back, long enough for the next one to be ready as soon as the
      // level starts.
      profile.SetLastGivenGiftTime(TimedActivity::nowState() - TimeSpan::FromDays(4));
    });
    ASSERT_TRUE(WaitForPopUp(kPopUp));
  }
  void Claim() {
    Wait(1.5);
    Tap("Claim");
  }
  static DailyGiftManager_Template& Gifts() { return *DailyGiftManager::i(); }
  static int Coins() { return CurrencyManager::Owned("Money"); }

  DailyGiftData rules;
  std::vector<int> announced;
};

TEST_F(DailyGiftTest, ATapPaysOnceAndTheLevelGoesOn) {
  rules.autoPickTime = 2;
  StartWithGift(1);
  ASSERT_TRUE(WaitUntil([] { return CanTap("Claim"); }));
  // Keeps the position, so that the second tap lands on the same spot even if the button has gone
  // by then.
  const Vec2 claim = Driver::FindButton("Claim").value().rect.Centre();
  driver->Tap(claim);
  driver->Tap(claim);
  driver->Back();
  ASSERT_TRUE(WaitUntilPlayable());
  // Index 1 is worth 20, paid once in spite of two taps, a press of Back and a gift that would
  // also pick itself.
  EXPECT_EQ(Coins(), 20);
  EXPECT_THAT(announced, ElementsAre(1));

  Restart();
  ASSERT_TRUE(WaitUntilPlayable());
  EXPECT_EQ(Coins(), 20);
  EXPECT_FALSE(Gifts().isGiftReady());
}

TEST_F(DailyGiftTest, LeavingWithoutTheGiftKeepsItAndFreesTheLevel) {
  StartWithGift();
  int closes = 0;
  DailyGiftPanelUI::OnClosePopUp->Add([&closes] { ++closes; });
  Wait(2);
  driver->Back();
  // A second Back while the popup is leaving must not close it again: one close is counted below.
  driver->Back();
  ASSERT_TRUE(WaitUntilPlayable());
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(Gifts().isGiftReady());
  EXPECT_EQ(Coins(), 0);
}

TEST_F(DailyGiftTest, AnEmptyGiftThatPicksItselfDoesNotBlockTheLevel) {
  rules.dailyGifts = "";
  // At 0 the gift is taken without a tap; the test never presses Claim, yet index 0 is announced.
  rules.autoPickTime = 0;
  StartWithGift();
  EXPECT_TRUE(WaitUntilPlayable());
  EXPECT_THAT(announced, ElementsAre(0));
}

TEST_F(DailyGiftTest, AShrunkenScheduleOffersItsLastDayWhichThenRepeats) {
  // Index 5 lies beyond the three days, so the last one, index 2, is offered and pays 30. It is
  // also the next index afterwards.
  StartWithGift(5);
  Claim();
  ASSERT_TRUE(WaitUntilPlayable());
  EXPECT_EQ(Coins(), 30);
  EXPECT_EQ(Gifts().NextGiftIndex(), 2);

  Gifts().GivePlayerDailyGift_fromMarket();  // which always starts over
  EXPECT_EQ(Coins(), 60);
  EXPECT_THAT(announced, ElementsAre(2, 0));
}

TEST_F(DailyGiftTest, ANewScheduleTakesOverDuringTheRunAndKeepsThePlayersPlace) {
  StartWithGift(1);
  Claim();
  ASSERT_TRUE(WaitUntilPlayable());
  RemoteConfigManager::DailyGift().dailyGifts = "5,6,7,8,9";
  RemoteConfigManager::OnUpdated->Fire(false);
  EXPECT_EQ(Gifts().DailyGiftScheduleList().size(), 3u);  // it waits a moment
  Wait(0.5);
  EXPECT_EQ(Gifts().DailyGiftScheduleList().size(), 5u);
  // Index 1 was claimed under the old schedule, so the player goes on at 2 in the new one, and
  // today's gift remains given.
  EXPECT_EQ(Gifts().NextGiftIndex(), 2);
  EXPECT_FALSE(Gifts().isGiftReady());
}

// Its Collect is offered only once a tap on it gives the gift.
TEST_F(DailyGiftTest, TheFirstTapThatCollectIsOfferedForGivesTheGift) {
  StartWithGift();
  // Taps at the first moment the button allows it, without the 1.5 seconds that Claim() waits.
  ASSERT_TRUE(WaitUntil([] { return CanTap("Claim"); }));
  Tap("Claim");
  Frames(2);
  EXPECT_TRUE(IsOpen("ChestPopUp"));
}

// Its Collect stood on the card for half a second before the card took a tap on it.
TEST_F(DailyGiftTest, ItsCollectShowsOnlyOnceATapOnItIsTaken) {
  StartWithGift();
  const std::string collect = Localization::Translate("<COLLECT>");
  int framesIgnoringATap = 0;
  for (int frame = 0; !CanTap("Claim"); ++frame) {
    ASSERT_LT(frame, 60 * 5) << "Collect never took a tap";
    // Adds one for a frame that shows the word while the button does not take a tap; the loop's
    // condition has just ruled that out.
    framesIgnoringATap += std::ranges::count(Texts(), collect) > 0;
    Frames();
  }
  EXPECT_EQ(framesIgnoringATap, 0);
}

TEST_F(DailyGiftTest, TodayIsInViewOnEveryDayOfALongScheduleEitherWayUp) {
  rules.dailyGifts = "1,2,3,4,5,6,7,8,9,10,11,12";
  StartWithGift();
  Wait(1.5);
  for (const Vec2 window : {Vec2{540, 1080}, Vec2{1280, 720}}) {
    driver->Resize(window);
    for (int day = 0; day < 12; ++day) {
      // The popup is open at the top of every round, first from the start and then from the round
      // before, so it is closed before the day is changed and shown again. Closing does not use up
      // the gift.
      Tap("Close");
      ASSERT_TRUE(WaitUntil([] { return !IsOpen(kPopUp); }));
      Player().SetNextGiftIndex(day);
      PopUp::ShowAdvancedPopUp(kPopUp);
      Wait(1.5);
      EXPECT_TRUE(CanTap("Claim")) << "day " << day;
    }
  }
}

TEST_F(DailyGiftTest, BoostersSpellTheirTimeOut) {
  rules.dailyGifts = "119o,90o,5o";
  StartWithGift(1);
  Wait(2);
  // Minutes are turned into hours and rounded: 119 reads as 2 hours, 90 as 1:30 and 5 stays in
  // minutes.
  EXPECT_THAT(Texts(), IsSupersetOf({"2 hours", "1:30 hour", "5 minutes"}));
  Shot("daily-gift-boosters");
}

// As shipped, the first gift does not make a new player wait a day.
TEST_F(DailyGiftTest, ANewPlayerOpensTheFirstGiftOnTheFirstDay) {
  // Starts without StartWithGift, so neither the fixture's rules nor its old gift date apply.
  Start();
  ASSERT_EQ(ReachLevel(), 1);
  EXPECT_TRUE(Gifts().isGiftReady());
  TraceAllWords();
  ASSERT_TRUE(TapThrough([] { return Session().Parameters().ID == 2 && Driver::Playable(); }));
  EXPECT_FALSE(IsOpen(kPopUp)) << "it waits until the starter kit has come";
  TraceAllWords();
  ASSERT_TRUE(TapThrough([] { return IsOpen(kPopUp); }));
  // The popup comes when the session has already moved on to level 3, and the level waits behind
  // it.
  EXPECT_EQ(Session().Parameters().ID, 3);
  // The levels played may have brought coins of their own, so only the difference made by the gift
  // is checked.
  const int before = Coins();
  Claim();
  ASSERT_TRUE(WaitUntilPlayable());
  EXPECT_EQ(Coins(), before + 10);
  EXPECT_THAT(announced, ElementsAre(0));
  EXPECT_FALSE(Gifts().isGiftReady());
}

// The countdown stood alone under the calendar, saying nothing of what it counted to.
TEST_F(DailyGiftTest, TheMenuCountsDownToMidnightAndThenOffersTheGift) {
  StartAtLevel(4);
  const std::string next = Localization::Translate("<GIFT_IN>");
  const std::string ready = Localization::Translate("<GIFT>");
  Tap("Home");
  ASSERT_TRUE(WaitUntil([] { return CanTap("DailyGift"); }));
  Wait(1);
  // Just under twelve hours remain, so moving the clock on by twelve below carries it past
  // midnight.
  EXPECT_THAT(Texts(), Contains(StartsWith("11:59:")));
  EXPECT_THAT(Texts(), AllOf(Contains(next), Not(Contains(ready))));
  Tap("DailyGift");
  Wait(2);
  // Before midnight the calendar can be opened and looked at, but not claimed from.
  EXPECT_FALSE(CanTap("Claim"));
  Tap("Close");

  driver->MoveClock(12 * 3600);
  ASSERT_TRUE(WaitUntil([] { return Gifts().isGiftReady(); }, 40));
  Wait(1);
  EXPECT_THAT(Texts(), AllOf(Contains(ready), Not(Contains(next))));
  Tap("DailyGift");
  Claim();
  EXPECT_EQ(Coins(), 10);  // the first of the shipped week
}

}  // namespace
}  // namespace quillet
