/*
 * Plays the first twenty levels over five days and checks that the money the player ends up with
 * matches a separate account. Listeners add the coins from gifts and letters, and the tapping
 * between levels notes the popups met and the prizes of the wheel. At the end one purchase is made
 * and the two sums are compared.
 */
#include <set>

#include "foundation/events/DataEvents.h"
#include "foundation/events/EconomyEvents.h"
#include "meta/rewards/RewardPanel.h"
#include "meta/roulette/RoulettePopUp.h"
#include "meta/shop/NewMarketSlate.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/RewardTest.h"

namespace quillet {
namespace {

using namespace testing;

constexpr int kStarterKitCoins = 200;
constexpr int kRankCoins = 25;
// Coins by the index of the gift: index 2 adds 25, and a 0 marks a gift that adds none.
constexpr int kGiftCoins[] = {10, 0, 25, 0, 50, 0, 75};
constexpr int kCheapestBundle = 130;

// Keeps its own account of the coins, from what the player is shown.
class CareerTest : public RewardTest {
 protected:
  CareerTest() {
    prepare = [this] {
      GEvent_Day_DailyGiftRecieved::RegisterListener([this](const auto& gift) {
        ++gifts;
        earned += kGiftCoins[gift.index];
      });
      GEvent_Data_OnLetterStatusChanged::RegisterListener([this](const auto& change) {
        // The condition counts as 0 or 1, so a shown letter that leaves the Coin state adds one
        // coin.
        earned += change.lastState == LetterState::Coin && change.data->IsShown();
      });
    };
  }

  // Taps through to that level, and notes what comes by.
  void GoOnTo(int level) {
    // The condition below is evaluated many times while the same wheel can be claimed; the flag
    // notes its prize once per call.
    bool spun = false;
    ASSERT_TRUE(TapThrough([&] {
      for (const std::string& popUp : Driver::Popups()) met.insert(popUp);
      if (!spun && IsOpen("RoulettePopUp") && CanTap("Claim")) {
        spun = true;
        NotePrize(*FindComponent<RoulettePopUp>()->RewardPanel);
      }
      return Session().Parameters().ID == level && Driver::Playable();
    })) << level;
  }

  void NotePrize(const RewardPanel& offer) {
    // Counted before the early return, so a prize other than coins is still a spin.
    ++spins;
    if (offer.CurrencyImage_Normal->GetSprite()->name != "icon/coin") return;
    earned += std::stoi(offer.NormalAmountText->GetText());
  }

  std::set<std::string> met;
  int earned = 0;
  int gifts = 0;
  int spins = 0;
};

TEST_F(CareerTest, TwentyLevelsOverFiveDaysAccountForEveryCoin) {
  Start();
  ReachLevel();
  for (int level = 1; level < 20; ++level) {
    TraceAllWords();
    GoOnTo(level + 1);
    // The day changes after levels 4, 8, 12 and 16, which makes five days with the first.
    if (level % 4 != 0) continue;
    Quit();
    options.now = options.now->AddDays(1);
    Start();
    ReachLevel();
  }
  Tap("Coins");
  Wait(1.2);
  FindComponent<NewMarketSlate>()->Click();
  ASSERT_TRUE(WaitUntilClosed("ChestPopUp"));

  const ProgresionProfile& unlocked = Player().Progression();
  EXPECT_TRUE(unlocked.Unlock_Hint_Bullseye && unlocked.Unlock_Roulette && unlocked.Unlock_Streak &&
              unlocked.Unlock_Hint_Rocket);
  EXPECT_THAT(met, IsSupersetOf({"ChestPopUp", "PopUpWin", "PopUpNewLevel", "RoulettePopUp"}));
  EXPECT_GT(Player().Streak_Current_Streak(), 0);
  EXPECT_EQ(gifts, 5);  // one on each day, the first at once
  EXPECT_EQ(spins, 4);  // after levels 9, 12, 15 and 18
  // 200 + 2 * 25 - 130 = 120, so the balance has to be 120 plus whatever was noted along the way.
  EXPECT_EQ(Owned("Money"), kStarterKitCoins + 2 * kRankCoins + earned - kCheapestBundle);
  EXPECT_THAT(ReportedErrors(), IsEmpty());
}

}  // namespace
}  // namespace quillet
