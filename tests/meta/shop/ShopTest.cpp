/*
 * Opens the shop in the running game and checks what it lists, sells and shows, and then when the
 * special offer appears. Some tests write a catalogue of their own into the resource folder before
 * the start, while others keep the shipped one to check its names and prices. Unlocks, settings
 * and the sale are in place before the shop opens, and results are read from its slates, from the
 * texts on the screen or from what the player owns.
 */
#include <fmt/core.h>

#include "driver/UiItem.h"
#include "meta/shop/MarketData.h"
#include "meta/shop/NewMarket.h"
#include "meta/shop/ShopCatalogue.h"
#include "meta/shop/SpecialOfferManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "support/RewardTest.h"
#include "ui/PopUps/PopUpForegroundCanvas.h"
#include "ui/toolkit/FadeCanvas.h"
#include "ui/toolkit/IFakeFadeCanvas.h"

namespace quillet {
namespace {

using namespace testing;

class ShopTest : public RewardTest {
 protected:
  void Open() {
    Tap("Coins");
    // Outlasts the half second of fading out and the half second of fading in.
    Wait(1.2);
  }
  static size_t Entries() { return FindComponents<NewMarketSlate>().size(); }
};

// The screen fades out, then the shop in, and back, each over half a second as the shop's rules
// have it: the landscape stands alone in the one picture between the two, and in no other.
TEST_F(ShopTest, OpensAndClosesWithOneBarePictureEachWay) {
  StartWithCoins(200);
  const auto countBare = [this] {
    int bare = 0;
    for (int frame = 0; frame < 75; ++frame) {
      Frames();
      // The search takes in inactive nodes too, and a shop that is missing or inactive counts as
      // unseen. Otherwise its own opacity is multiplied by that of the canvas for pop-ups, so
      // either one at 0 hides it.
      const auto shop = FindComponent<NewMarket>(Search::kAll);
      const float shopSeen =
          shop && shop->node().ActiveInHierarchy()
              ? shop->myCG->Alpha() * PopUpForegroundCanvas::i()->PopUpFakeCanvas()->GetAlpha()
              : 0;
      bare += std::max(FadeCanvas::i()->myCG->Alpha(), shopSeen) == 0;
    }
    return bare;
  };
  Tap("Coins");
  EXPECT_EQ(countBare(), 1) << "opening";
  driver->Back();
  EXPECT_EQ(countBare(), 1) << "closing";
}

TEST_F(ShopTest, SellsWhatIsUnlockedToWhoeverHasTheCoins) {
  resourceFolder.Write("settings/ShopCatalogue.json", R"({
      "Bundles": [{"Rewards": "3h", "Price": 130}, {"Rewards": "0;1;0;1", "Price": 500}],
      "Bees": [{"Rewards": "3b", "Price": 500}]})");
  StartWithCoins(200);
  Open();
  // Only the hints are listed, as the other bundle and the bees are still locked.
  EXPECT_EQ(Entries(), 1u);
  Tap("Buy");
  driver->Back();
  ASSERT_TRUE(WaitUntilClosed("ChestPopUp"));
  Wait(1);
  // 200 less 130. The 70 left do not cover the price again, so Buy can no longer be tapped.
  EXPECT_EQ(Owned("Money"), 70);
  EXPECT_EQ(Owned("Hint"), 3);
  EXPECT_THAT(Texts(), Contains("70"));
  EXPECT_FALSE(CanTap("Buy"));

  driver->Back();
  driver->Back();
  ASSERT_TRUE(WaitUntilPlayable());
  Player().Progression().Unlock_Hint_Rocket = true;
  RemoteConfigManager::GamePlaySettings().BEES_NO_BEES_UNTIL_LEVEL = 5;
  RemoteConfigManager::GamePlaySettings().NO_COINS_BEHAVIOUR_2 = 3;
  RemoteConfigManager::GamePlaySettings().NOCOINS_TIENDA = 1;
  Open();
  // The three goods of the catalogue, and one slate that does not come from it.
  EXPECT_EQ(Entries(), 4u);
  Tap("Close");
  ASSERT_TRUE(WaitUntilClosed("MarketPopUp"));
  EXPECT_TRUE(IsOpen("CurrencyAds"));
}

TEST_F(ShopTest, AnArrowSaysThatShelvesLieBelowAndGlidesToThem) {
  std::string bundles;
  for (int price = 10; price <= 80; price += 10)
    bundles +=
        fmt::format("{}{{\"Rewards\": \"1h\", \"Price\": {}}}", bundles.empty() ? "" : ",", price);
  resourceFolder.Write("settings/ShopCatalogue.json", "{\"Bundles\": [" + bundles + "]}");
  for (Vec2 size : {Vec2{540, 1080}, Vec2{1920, 1080}}) {
    // The size is set before the start, and Quit() ends each round so that the next one starts
    // with its own size.
    options.size = size;
    StartWithCoins(200);
    Open();
    ASSERT_EQ(Entries(), 8u);
    const auto priced = [](std::string_view price) {
      const std::vector<UiItem> items = UiItem::ListAll();
      // Only a tappable item counts, so the 200 coins have to cover the dearest price, 80. A price
      // that is not listed measures 0, so the check below for less than the whole height holds
      // whether the button is cut off or out of sight.
      const auto found = std::ranges::find_if(
          items, [price](const UiItem& item) { return item.tappable && item.text == price; });
      return found == items.end() ? 0.f : found->rect.height;
    };
    const float whole = priced("10");
    EXPECT_GT(whole, 0);
    EXPECT_LT(priced("80"), whole);
    Tap("MoreBelow");
    Wait(1);
    EXPECT_FALSE(CanTap("MoreBelow"));
    EXPECT_NEAR(priced("80"), whole, 1) << size.x;
    Quit();
  }
}

TEST_F(ShopTest, EveryShippedEntryIsNamed) {
  StartAtLevel(20, [](Profile& profile) {
    // Bees and both hints are opened up so that the whole catalogue is listed; otherwise the count
    // of slates below would fall short.
    profile.Currency["Bees"] = 1;
    profile.Progression().Unlock_Hint_Bullseye = profile.Progression().Unlock_Hint_Rocket = true;
  });
  Open();
  const auto entries = FindComponents<NewMarketSlate_Goods>();
  ASSERT_EQ(entries.size(),
            ShopCatalogue::Get()->Bundles.size() + ShopCatalogue::Get()->Bees.size());
  for (const auto& entry : entries) {
    // A slate shows its name in one of two texts, and the active tag tells which.
    const Text& name = entry->bundleTag->ActiveSelf() ? *entry->bundleText : *entry->nameText;
    EXPECT_THAT(name.GetText(), Not(AnyOf(IsEmpty(), StartsWith("<"), Eq("Bundle"))))
        << entry->priceText->GetText();
  }
  EXPECT_THAT(Texts(), IsSupersetOf({"Clue kit", "Power pack"}));
  Shots("shop-named");
}

TEST_F(ShopTest, ASaleHalvesThePricesUntilItsCountdownEnds) {
  StartAtLevel(5, [](Profile& profile) {
    profile.Currency["Money"] = 200;
    profile.Settings.ChosenLanguage = Language::German;
    profile.Progression().Unlock_Hint_Bullseye = profile.Progression().Unlock_Hint_Rocket = true;
  });
  RemoteConfigManager::GamePlaySettings().BEES_NO_BEES_UNTIL_LEVEL = 0;
  Player().Sale().SetSale(IAP_SaleType::Sale50percent, DateTime::Now().AddSeconds(10));
  Open();
  Shots("shop");
  // The 65 is half of 130. Opening takes more than one of the ten seconds, so the countdown
  // already shows a single digit. The matcher type is spelled out because Eq and StartsWith have
  // different types.
  EXPECT_THAT(Texts(), IsSupersetOf<Matcher<std::string>>({Eq("65"), StartsWith("00:00:0")}));
  Wait(11);
  EXPECT_THAT(Texts(), AllOf(Contains("130"), Not(Contains(StartsWith("00:00")))));
}

TEST_F(ShopTest, WithoutACatalogueItSaysSoAndStaysShut) {
  // Has to be set before the start, which is when the catalogue is replaced by null.
  prepare = [] { Resources::Provide<ShopCatalogue>("ShopCatalogue", nullptr); };
  StartWithCoins(0);
  Tap("Coins");
  EXPECT_FALSE(IsOpen("MarketPopUp"));
  EXPECT_TRUE(WaitUntilPlayable());
}

TEST_F(ShopTest, TheSpecialOfferKeepsToItsRules) {
  StartWithCoins(0);
  MarketData& rules = RemoteConfigManager::MarketData();
  rules.THRLVL_SPECIAL_OFFER = 10;
  rules.SPECIAL_OFFER_LEVEL_FRECUENCY = 5;
  rules.SPECIAL_OFFER_PLACE = 0;
  rules.SPECIAL_OFFER_MAX_COINS = 100;
  std::vector<int> shownAt;
  for (int level = 9; level <= 22; ++level) {
    SpecialOfferManager::ShowSpecialOffer(level, level == 20 ? 101 : 100, false, [&](bool shown) {
      if (shown) shownAt.push_back(level);
    });
  }
  // Level 9 lies below the threshold of 10. The offer then returns after 5 levels, but at 20 the
  // player holds 101 coins, one over the limit, so it comes at 21. The wait counts from the last
  // showing, not in multiples of 5.
  EXPECT_THAT(shownAt, ElementsAre(10, 15, 21));
  // Level 30 is far enough from 21 and 0 coins are within the limit, so it is the true that holds
  // the offer back.
  EXPECT_FALSE(SpecialOfferManager::ShowSpecialOffer(30, 0, true, nullptr));
}

TEST_F(ShopTest, TheSpecialOfferShowsItsRewardsBeforeALevel) {
  resourceFolder.Write("settings/ShopCatalogue.json", R"({"SpecialOffer": "500;5;0;2;0;90;0;3"})");
  SetRemote("MARKET_DATA_23", Json::Object({{"SPECIAL_OFFER_MAX_COINS", -1}}));
  StartFrom(5);
  ASSERT_TRUE(WaitForPopUp("SpecialOfferPopUp"));
  // A Back key this early does not close the offer: its rewards are still there three seconds
  // later.
  driver->Back();
  Wait(3);
  Shots("special-offer");
  // The 90 is read as minutes and shown as an hour and a half.
  EXPECT_THAT(Texts(), IsSupersetOf({"+500", "1:30 hour", "+5", "+2"}));
  driver->Back();
  EXPECT_TRUE(WaitUntilPlayable());
}

}  // namespace
}  // namespace quillet
