/*
 * Checks how currencies are held, saved and shown. Changes go through the currency manager, and
 * the tests compare the owned balance, which moves at once, with the counter on screen, which may
 * follow later. They also cover the limits of a balance, the saving of several changes together,
 * the flying coins and the length of a sale.
 */
#include "foundation/events/EconomyEvents.h"
#include "meta/CurrencySystem/CurrencyUI_ManagedOverflow.h"
#include "meta/rewards/RewardData.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/RewardTest.h"

namespace quillet {
namespace {

class CurrencyTest : public RewardTest {
 protected:
  static CurrencyManager_Template& Manager() { return *CurrencyManager::i(); }
  // Reads the text of the counter, which can lag behind the balance while coins are in flight.
  static int Shown() {
    return std::stoi(CurrencyUI::GetInstance("Money")->CurrencyCoin->GetText());
  }
};

TEST_F(CurrencyTest, BalancesAreNeverOverdrawnNorOverflow) {
  StartWithCoins(120);
  EXPECT_TRUE(Manager().RemoveCurrency_UpdateUIInstant("Money", CurrencyManager::COST_HINT));
  // The hint cost 50 of the 120. The 70 left do not cover the wand, and an unknown price name is
  // refused too, so exactly 70 can still be taken below.
  EXPECT_EQ(Shown(), 70);
  EXPECT_FALSE(Manager().RemoveCurrency_UpdateUIAnimate("Money", CurrencyManager::COST_WAND));
  EXPECT_FALSE(Manager().RemoveCurrency_UpdateUIInstant("Money", "Bees"));
  EXPECT_TRUE(Manager().RemoveCurrency_UpdateUIAnimate("Money", 70));
  Wait(1);
  EXPECT_EQ(Shown(), 0);

  // No further than a counter can show, and never below nothing.
  constexpr int kMost = CurrencyManager::kMostHeld;
  Manager().SetCurrency("Hint", kMost - 1);
  Manager().AddCurrency_UpdateUIInstant("Hint", 5);
  EXPECT_EQ(Owned("Hint"), kMost);
  // Added as plain 32-bit numbers this would wrap round to a negative balance; it has to stay at
  // the limit.
  Manager().AddCurrency_UpdateUIInstant("Hint", INT32_MAX);
  EXPECT_EQ(Owned("Hint"), kMost);
  Manager().AddCurrency_UpdateUIInstant("Money", INT32_MIN);
  EXPECT_EQ(Owned("Money"), 0);
  // A negative price is refused; subtracting it would have paid the player 100.
  EXPECT_FALSE(Manager().RemoveCurrency_UpdateUIInstant("Money", -100));
  EXPECT_EQ(Owned("Money"), 0);
  Manager().SetCurrency("Money", -5);
  EXPECT_EQ(Owned("Money"), 0);
  // Adding to an unknown name creates nothing. Reading it gives -12345, which tells it apart from
  // a known currency with a balance of 0.
  Manager()._AddCurrency("Gems", 5);
  EXPECT_EQ(Owned("Gems"), -12345);
  EXPECT_EQ(Manager().GetCurrency_initial("Gems"), -12345);
  EXPECT_FALSE(Manager().IsCurrencyKey("Gems"));

  Player().Currency.Remove("Wand");  // a known currency that the profile has never held
  EXPECT_EQ(Manager().GetCurrency_initial("Wand"), 0);
  EXPECT_EQ(Owned("Wand"), 0);
  EXPECT_TRUE(Manager().IsCurrencyKey("Wand"));
}

// A kill may come at any moment, and the next pause or level may be far off.
TEST_F(CurrencyTest, WhatIsPaidIsSavedOnceByTheEndOfItsFrame) {
  StartWithCoins(10);
  int saves = 0;
  // Counts how often the profile's temporary file is created, as the measure of how many saves
  // were made.
  Disk().beforeStep = [&saves](DiskFiles::Step step, const std::string& path) {
    if (step == DiskFiles::Step::kCreate && path.ends_with("/temp_ProfileFile.dat")) ++saves;
  };
  // Three changes in one frame, through three different ways of paying, must share a single save.
  Manager().AddCurrency_UpdateUIAnimate("Money", 30);
  Manager()._AddCurrency("Hint", 2);
  RewardData::GiveRewardsToPlayer(RewardData::Deserialize_Rewards("1d5"));
  Frames(1);
  // Loads a second profile from storage, so the checks see what was written and not what is in
  // memory.
  const auto saved = std::make_shared<Profile>()->Load();
  EXPECT_EQ(saved->Currency.ValueOr("Money"), 40);
  EXPECT_EQ(saved->Currency.ValueOr("Hint"), Owned("Hint"));
  EXPECT_TRUE(saved->Sale().isOnSale());
  // Leaves time for a late second save to show itself before the count is read.
  Frames(3);
  EXPECT_EQ(saves, 1);
}

TEST_F(CurrencyTest, CoinsWithNowhereToFlyFromAreReportedButStillCounted) {
  StartWithCoins(0);
  bool counted = false;
  // The particles are asked for without a start point. The balance, the callback and the counter
  // must all arrive regardless.
  Manager().AddCurrency_UpdateUIAnimate(
      "Money", 30, {.AnimateParticles = true, .currencyUI_callback = [&] { counted = true; }});
  EXPECT_THAT(Breadcrumbs(),
              Contains(testing::StartsWith("Warning: CurrencyManager: Se está intentanto")));
  EXPECT_EQ(Owned("Money"), 30);
  Wait(0.6);
  EXPECT_TRUE(counted);
  EXPECT_EQ(Shown(), 30);
}

TEST_F(CurrencyTest, TheCounterWaitsForTheCoinsAndNeverOvershoots) {
  StartWithCoins(0);
  driver->Resize({1280, 720});
  Wait(0.5);
  bool counted = false;
  Manager().AddCurrency_UpdateUIAnimate("Money", 100'000,
                                        {.AnimateParticles = true,
                                         .Particles_StartPoint = Vec2{},
                                         .currencyUI_callback = [&] { counted = true; }});
  Wait(0.5);
  EXPECT_EQ(Owned("Money"), 100'000);
  // The balance is complete, but the counter has not moved while the coins are still on their way.
  EXPECT_EQ(Shown(), 0);
  // Each reading becomes the floor for the next, so the counter may stand still or rise but not
  // drop; the frame limit ends the loop if the callback never comes.
  for (int last = 0, frame = 0; !counted && frame < 300; ++frame) {
    Frames();
    EXPECT_THAT(Shown(), testing::AllOf(testing::Ge(last), testing::Le(100'000)));
    last = Shown();
  }
  EXPECT_TRUE(counted);
  EXPECT_EQ(Shown(), 100'000);
}

TEST_F(CurrencyTest, ADiscountStartsASaleThatEndsOnce) {
  StartWithCoins(0);
  int endings = 0;
  GEvent_IAPS_SaleIsOver::RegisterListener([&] { ++endings; });
  const Image& saleIcon = *FindComponent<CurrencyUI_ManagedOverflow>()->salesIcon;
  RewardData::GiveRewardsToPlayer({RewardData::GetDiscountRewards()});
  driver->MoveClock(23 * 3600);
  Wait(2);
  EXPECT_TRUE(saleIcon.Running());
  // The sale still ran after 23 hours; this last hour completes 24 and ends it, with one event.
  driver->MoveClock(3600);
  Wait(4);
  EXPECT_FALSE(saleIcon.Running());
  EXPECT_EQ(endings, 1);
}

}  // namespace
}  // namespace quillet
