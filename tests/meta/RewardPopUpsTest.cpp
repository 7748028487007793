/*
 * Opens each popup of a table over a running level, disturbs it at several moments, and demands
 * that the player can still get back to play with the right number of payments. A round is Open, a
 * wait, one disturbance and ExpectAWayBackToTheLevel, which also resets the payment count and the
 * window for the next round. Payments are counted by a listener on the currency event, whatever
 * popup caused them.
 */
#include "foundation/events/EconomyEvents.h"
#include "meta/DailyGift/DailyGiftManager.h"
#include "meta/rewards/ChestPopUp.h"
#include "meta/rewards/CurrencyAdsPopUp.h"
#include "support/RewardTest.h"

namespace quillet {
namespace {

using namespace testing;

struct RewardPopUp {
  std::string name;
  const char* button;  // the first that a player would tap
  // The bounds hold for one opening, not for the whole test. The daily gift may end unpaid, since
  // it can be left without claiming.
  int fewestPayments = 0;
  int mostPayments = 0;
};

const RewardPopUp kPopUps[] = {{PopUp::CHEST_ADV_POPUP, "Open", 1, 1},
                               {PopUp::ROULETTE_ADV_POPUP, "Spin", 1, 1},
                               {PopUp::LEVEL_UP_ADV_POPUP, "Continue"},  // the level paid
                               {PopUp::DAILYGIFT_ADV_POPUP, "Claim", 0, 1},
                               {PopUp::MARKET_ADV_POPUP, "Close"},
                               {PopUp::SPECIAL_OFFER_ADV_POPUP, "Continue"},
                               {PopUp::STREAK_ADV_POPUP, "Close"},
                               {PopUp::QUEST_ADV_POPUP, "Close"},
                               {CurrencyAdsPopUp::kName, "Claim"}};

// Each popup over a level, in German, whose words are the longest.
class RewardPopUpsTest : public RewardTest, public WithParamInterface<RewardPopUp> {
 protected:
  void SetUp() override {
    resourceFolder.Write("settings/ShopCatalogue.json", R"({
        "Bundles": [{"Rewards": "3h", "Price": 130}], "SpecialOffer": "500;5;0;2;0;90"})");
    SetRemote("DAILYGIFT_DATA_23",
              Json::Object({{"dailyGifts", "25,1h,50,1w"}, {"autoPickTime", 10}}));
    StartAtLevel(5, [](Profile& profile) { profile.Settings.ChosenLanguage = Language::German; });
    // Registered after the start, so that currency added on the way to the level is not counted.
    GEvent_Currency_AddedCurrency::RegisterListener([this] { ++payments; });
  }

  void Open() {
    const std::string& name = GetParam().name;
    if (name == PopUp::CHEST_ADV_POPUP) {
      return ChestPopUp::SetChest_Normal({RewardData::GetCoinsRewards(5)});
    }
    if (name == PopUp::DAILYGIFT_ADV_POPUP) {
      // Each of a run's thirteen openings needs a gift of its own, so the clock moves on a day
      // every time.
      driver->MoveClock(24 * 3600);
      ASSERT_TRUE(WaitUntil([] { return DailyGiftManager::i()->isGiftReady(); }));
    }
    PopUp::ShowAdvancedPopUp(name);
  }

  void TapTwice() {
    // The button is looked up once and its place tapped twice, so the second tap lands there even
    // if the button has gone. Early in the opening there may be no button, and then nothing is
    // tapped.
    const std::optional<UiItem> button = Driver::FindButton(GetParam().button);
    for (int tap = 0; button && tap < 2; ++tap) driver->Tap(button->rect.Centre());
  }

  void TurnAndPause() {
    // The window stays on its side until ExpectAWayBackToTheLevel restores it, so the way back is
    // walked in that layout too.
    driver->Resize({1280, 720});
    driver->SetFocused(false);
    driver->SetPaused(true);
    Wait(0.5);
    driver->SetPaused(false);
    driver->SetFocused(true);
    Frames(3);
    if (CanTap("Resume")) Tap("Resume");
  }

  void ExpectAWayBackToTheLevel() {
    ASSERT_TRUE(TapThrough([] { return Driver::Popups().empty(); }));
    if (CanTap("Resume")) Tap("Resume");
    ASSERT_TRUE(TapThrough(Driver::Playable));
    EXPECT_FALSE(Flow().NoAndroidBack);
    // Taking the count and zeroing it in one step lets each round be judged alone.
    EXPECT_THAT(std::exchange(payments, 0),
                AllOf(Ge(GetParam().fewestPayments), Le(GetParam().mostPayments)));
    driver->Resize(Driver::kDefaultSize);
  }

  int payments = 0;
};

TEST_P(RewardPopUpsTest, NothingThatAPlayerDoesTrapsThemOrPaysTwice) {
  Open();
  Wait(2.6);
  Shots("german-" + GetParam().name);
  // An ASSERT inside a helper leaves only that helper; this wrapper ends the test as well.
  ASSERT_NO_FATAL_FAILURE(ExpectAWayBackToTheLevel());

  const std::pair<const char*, Action> disturbances[] = {
      {"the back key", [this] { driver->Back(); }},
      {"a double tap", [this] { TapTwice(); }},
      {"a turn and a pause", [this] { TurnAndPause(); }}};
  for (const auto& [what, disturb] : disturbances) {
    for (const double seconds : {0.0, 0.15, 0.7, 2.4}) {
      SCOPED_TRACE(testing::Message() << what << " after " << seconds << " s");
      Open();
      Wait(seconds);
      disturb();
      ASSERT_NO_FATAL_FAILURE(ExpectAWayBackToTheLevel());
    }
  }
  EXPECT_THAT(ReportedErrors(), IsEmpty());
}

// The popup names become test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Each, RewardPopUpsTest, ValuesIn(kPopUps),
                         [](const auto& popUp) { return popUp.param.name; });

}  // namespace
}  // namespace quillet
