/*
 * Plays whole levels with simulated ads and checks when an ad may appear, what lies under it and
 * what gets reported. A test that needs remote values writes them with SetAds or SetRemote before
 * the game starts, or restarts the game after it. It then taps and steps frames, and reads the
 * outcome from the screen, from AdManager and from the recorded ad and analytics calls.
 * RewardedVideoTest also collects the video's own events in one list that each viewing empties.
 */
#include <numeric>

#include "Ads/AdsTest.h"
#include "Ads/Core/AdPreloaderBase.h"
#include "Ads/Core/AdSettings.h"
#include "Ads/Modules/Rewardeds/SmartRewardedVideo.h"
#include "driver/UiItem.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/CurrencySystem/CurrencyUI.h"
#include "platform/desktop/HouseAds.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Service.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Text.h"
#include "ui/PopUps/PopUp_Template.h"
#include "ui/toolkit/ParticleManager.h"

namespace quillet {

namespace {

using AdsInPlayTest = AdsTest;
using Video = SmartRewardedVideo;
using Outcome = HostSettings::AdOutcome;

TEST_F(AdsInPlayTest, TheBannerHasASpaceOfItsOwn) {
  StartAtLevel(8);
  for (const Vec2 size : {Vec2{540, 1080}, Vec2{1280, 720}}) {
    driver->Resize(size);
    Wait(1);
    EXPECT_TRUE(Shows("Ad"));
    // The banner takes the strip below this line, so the lower edge of a tappable item may touch
    // it but not cross it.
    const float top = size.y - HouseAds::kBannerHeight * Canvas::ReferenceScale();
    for (const UiItem& item : UiItem::ListAll()) {
      if (item.tappable) {
        EXPECT_LE(item.rect.y + item.rect.height, top) << item.path;
      }
    }
    Shot(size.x > size.y ? "banner-wide" : "banner");
  }
  // The banner leaves with the level: not one frame of the loading screen or the menu shows it.
  Tap("Home");
  int framesWithBanner = 0;
  // Six seconds at 60 frames a second, counted frame by frame, since a check at the end alone
  // would miss a banner that flashes once.
  for (int frame = 0; frame < 360; ++frame) {
    Frames(1);
    framesWithBanner += Shows("Ad") || AdManager::Banner_Shown();
  }
  ASSERT_EQ(Driver::Scene(), "Menu");
  EXPECT_EQ(framesWithBanner, 0);
  Shot("banner-menu");
  Tap("Play");
  ASSERT_EQ(ReachLevel(), 8);
  EXPECT_TRUE(WaitUntil([] { return Shows("Ad"); }));
  // The banner eases out as the win popup comes in, as it eased in, and is gone once the popup is.
  const auto faded = [] {
    for (const Ref<Node>& child : Scenes::Host().Children()) {
      if (child->Name() == "BannerAd" && child->ActiveSelf())
        return child->Get<CanvasGroup>()->Alpha();
    }
    return 0.f;
  };
  ASSERT_TRUE(WaitUntil([&faded] { return faded() >= 1; }));
  float before = faded();
  float steepest = 0;
  FindAllWords();
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    // Keeps the largest fall within one frame. A banner cut off at once would fall from 1 to 0 and
    // give 1, well over the limit of 0.5; a rise is negative and changes nothing.
    steepest = std::max(steepest, before - faded());
    before = faded();
  }
  EXPECT_LT(steepest, 0.5f) << "the banner eases out";
  ASSERT_TRUE(IsOpen("PopUpWin"));
  EXPECT_FALSE(Shows("Ad"));
}

TEST_F(AdsInPlayTest, AnInterstitialComesBetweenLevelsAndIsReportedInOrder) {
  SetAds("", R"({"GAMEPLAY_GAMEPLAY": "2,9"})");
  StartAtLevel(3);
  Wait(5);
  FindAllWords();
  ASSERT_TRUE(TapThrough([] { return IsOpen("InterstitialAd"); }));
  Wait(1);
  EXPECT_FALSE(Driver::Playable());
  Shot("interstitial");
  EXPECT_EQ(ReachLevel(), 4);
  Wait(11);

  Names steps;
  // The second LoadTry and Loaded are the next ad being fetched after the return to the game. The
  // lists are compared whole, so a repeated, missing or swapped step fails.
  for (const char* step :
       {"LoadTry", "Loaded", "ShowTry", "Shown", "Backgame", "LoadTry", "Loaded", "BackgameStay"}) {
    steps.push_back(std::string("ADS_I_StaticInterstitial_") + step);
  }
  EXPECT_EQ(EventsWith("ADS_I_Static"), steps);
  EXPECT_EQ(EventsWith("ad_impression"), (Names{"ad_impression", "paid_ad_impression"}));
}

// The ad covers the screen: what the last level left up goes under it, and it leaves onto the
// next board.
TEST_F(AdsInPlayTest, AnAdBetweenLevelsHasNoPopUpUnderItAndLeavesOntoTheBoard) {
  SetAds("", R"({"GAMEPLAY_GAMEPLAY": "2,9"})");
  StartAtLevel(3);
  FindAllWords();
  Tap("Continue");
  ASSERT_TRUE(WaitForPopUp("InterstitialAd"));
  EXPECT_THAT(PopUp_Template::OpenPopUps(), testing::IsEmpty());
  Tap("Close");
  // Looks at every frame from the tap to the first playable one, and the limit of 120 keeps a game
  // that never gets there from looping for ever.
  for (int frame = 0; !Driver::Playable(); ++frame) {
    ASSERT_LT(frame, 120);
    EXPECT_TRUE(GameController::i()->BoardShown()) << "at frame " << frame;
    Frames(1);
  }
}

// The prize wheel's chest hands its coins to the counter as it closes, and the ad between the two
// levels comes once they have landed: it came as the next level started, 0.3 s after the tap, and
// faded in over the open chest while its counter was still counting them.
TEST_F(AdsInPlayTest, AnAdBetweenLevelsWaitsForTheChestsCoinsToLand) {
  SetAds("", R"({"GAMEPLAY_GAMEPLAY": "2,9"})");
  SetRemote("ROULETTE_23", Json::Parse(R"({"tables": [
      {"loots": [{"tier": 1, "reward_string": "25c50"}]}]})"));
  StartAtLevel(2);
  Player().Progression().Unlock_Roulette = true;
  Player().SetCurrentExp(20);
  FindAllWords();
  for (const char* way : {"Continue", "Continue", "Spin", "Claim", "Collect"}) Tap(way);
  // The owned amount is read straight after the tap, with the coins already in it, and the counter
  // has to have caught up with it when the ad opens.
  const int total = CurrencyManager::Owned(CurrencyManager::MONEY);
  bool flew = false;
  for (int frame = 0; !IsOpen("InterstitialAd"); ++frame) {
    ASSERT_LT(frame, 60 * 10) << "no ad came";
    // Remembers that coins were seen at all. Without it, the check that none are in flight would
    // also pass if the chest had sent none.
    flew |= ParticleManager::CoinsInFlight();
    Frames(1);
  }
  EXPECT_TRUE(flew) << "no coins flew";
  EXPECT_FALSE(ParticleManager::CoinsInFlight()) << "the ad came as coins flew";
  const CurrencyUI* counter = CurrencyUI::GetInstance(CurrencyManager::MONEY);
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(std::stoi(counter->CurrencyCoin->GetText()), total) << "the ad came as it counted";
}

// The full-screen ad's window, once it is up.
const Node* AdWindow(const Node& node) {
  if (node.Name() == "Ad" && node.ActiveInHierarchy()) return &node;
  for (const Ref<Node>& child : node.Children()) {
    if (const Node* ad = AdWindow(*child)) return ad;
  }
  return nullptr;
}

// How much of the ad itself is seen, or -1 while none is up.
float AdSeen() {
  const Node* ad = AdWindow(Scenes::Host());
  return ad ? ad->Find("Face")->Get<CanvasGroup>()->Alpha() : -1;
}

// The ad between two levels came in over the win popup from one frame to the next. It fades in now,
// briefly, over a still of the screen that it interrupts: the game put that screen away as the ad
// took the focus, and the ad faded in over the next board.
TEST_F(AdsInPlayTest, AnInterstitialFadesInOverTheScreenThatItInterrupts) {
  SetAds("", R"({"GAMEPLAY_GAMEPLAY": "2,9"})");
  StartAtLevel(3);
  FindAllWords();
  Tap("Continue");
  Bitmap before = Service<Renderer>().Capture(Stage::Picture());
  for (int frame = 0; AdSeen() < 0; ++frame) {
    ASSERT_LT(frame, 600) << "no ad came";
    // Captured before the frame is stepped, so when the loop ends this is the last picture without
    // the ad.
    before = Service<Renderer>().Capture(Stage::Picture());
    Frames(1);
  }
  // As it appears, the screen is still the one that it interrupts, all but the faint ad.
  const Bitmap appearing = Service<Renderer>().Capture(Stage::Picture());
  // The sum below walks the second picture by the length of the first, so a shorter second one
  // would be read past its end.
  ASSERT_EQ(before.pixels.size(), appearing.pixels.size());
  // Adds up the differences, each scaled to between 0 and 1: values of 200 and 149 are 51 apart
  // and add 0.2. Divided by the count, this gives the mean that is checked.
  const double apart = std::transform_reduce(
      before.pixels.begin(), before.pixels.end(), appearing.pixels.begin(), 0.0, std::plus<>(),
      [](auto a, auto b) { return std::abs(static_cast<int>(a) - static_cast<int>(b)) / 255.0; });
  EXPECT_LT(apart / static_cast<double>(before.pixels.size()), 0.1) << "from the frame before";
  // Entry n is the ad's opacity n frames after it appeared, so entry 6 is at 0.1 s and the last,
  // entry 30, at 0.5 s.
  std::vector<float> seen{AdSeen()};
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    seen.push_back(AdSeen());
  }
  EXPECT_LT(seen.front(), 0.5f) << "as it appears";
  EXPECT_GT(seen[6], 0.2f) << "a tenth of a second later";
  EXPECT_LT(seen[6], 0.95f);
  EXPECT_EQ(seen.back(), 1) << "half a second later";
}

TEST_F(AdsInPlayTest, NoTroubleWithAdsHoldsUpTheGame) {
  const std::function<void(HostSettings&)> troubles[] = {
      [](HostSettings& host) { host.online = false; },
      [](HostSettings& host) { host.adOutcome = Outcome::kNoFill; },
      [](HostSettings& host) { host.adOutcome = Outcome::kFailShow; },
      [](HostSettings& host) { host.adLoadSeconds = 500; },
  };
  // Lowers the level for the start-up ad from the default 1000 to 1, so that one is due at each
  // restart below.
  SetAds(R"("THRLVL_INITIAL_INTERSTITIAL": 1)");
  StartAtLevel(5);
  for (int level = 5; const auto& trouble : troubles) {
    // Starts from fresh settings each time, so that no trouble adds to the one before it; only
    // remoteConfigUrl is kept. The assignment yields the settings themselves, which the trouble
    // then changes.
    trouble(Settings() = {.remoteConfigUrl = Settings().remoteConfigUrl});
    Restart();
    ASSERT_EQ(ReachLevel(), level++);
    Wait(6);
    FindAllWords();
    ASSERT_TRUE(WaitForPopUp("PopUpWin"));
    ASSERT_EQ(ReachLevel(), level);
    EXPECT_FALSE(AdManager::MinimizedForAd);
  }
  // Shows that a start-up ad was really asked for and refused, so the levels did not pass just for
  // want of ads.
  EXPECT_FALSE(EventsWith("MaxError_I_InitialInterstitial_NoFill").empty());
}

TEST_F(AdsInPlayTest, AMissingRecordOrARepeatedAliasIsOnlyReported) {
  prepare = [] {
    Resources::Provide<AdSettings_Banner>("BannerConfigs", nullptr);
    const AdConfig twice{.Alias = "default"};
    Resources::Provide("RewardedsConfigs",
                       std::make_shared<AdSettings_Rewarded>(AdSettings_Rewarded{{twice, twice}}));
  };
  SetRemote("ADKEYS",
            Json::Parse(R"({"keys": [{"Alias": "Video", "AdUnitID_Android": "other"}]})"));
  StartAtLevel(8);
  ASSERT_TRUE(WaitUntil(Video::isLoaded));
  EXPECT_EQ(AdManager::Banner_LoadAd(), LoadAdResponse::Error);
  EXPECT_EQ(std::ranges::count(UnitsOf("load"), "other"), 1);
  EXPECT_EQ(std::ranges::count(ReportedErrors(), "Ads: Rewarded alias default is listed twice"), 1);
}

// The table is read before every level and every ad; its fault is told once a run.
TEST_F(AdsInPlayTest, ATableThatCannotBeReadIsReportedOnceARun) {
  // Neither entry can be read: null holds no numbers, and 99999999999 is beyond the 2147483647
  // that a 32-bit int can hold.
  SetAds("", R"({"GAMEPLAY_GAMEPLAY": null, "PAUSE_GAMEPLAY": "12,99999999999"})");
  StartAtLevel(8);
  for (int level = 8; level < 13; ++level) {
    ASSERT_EQ(ReachLevel(), level);
    FindAllWords();
  }
  ASSERT_EQ(ReachLevel(), 13);
  std::vector<std::string> errors = ReportedErrors();
  // std::ranges::unique drops only equal neighbours, so the sort has to come first. What it
  // answers is the dropped tail, which starts at the end when there was no repeat.
  std::ranges::sort(errors);
  EXPECT_EQ(std::ranges::unique(errors).begin(), errors.end());
  EXPECT_THAT(errors, testing::Not(testing::IsEmpty()));
}

TEST_F(AdsInPlayTest, TheStartUpAdComesBeforeTheLevelAndThePreloadsAfterIt) {
  StartAtLevel(5);
  for (const std::string kind : {"false", "true"}) {
    SetAds(R"("THRLVL_INITIAL_INTERSTITIAL": 4, "IsInitialDynamicAdAppOpen": )" + kind);
    Restart();
    ASSERT_TRUE(WaitForPopUp(kind == "true" ? "AppOpenAd" : "InterstitialAd"));
    EXPECT_FALSE(AdPreloaderBase::CanPreloadsBeStarted);
    ASSERT_EQ(ReachLevel(), 5);
    EXPECT_TRUE(WaitUntil(Video::isLoaded));
  }
  EXPECT_EQ(UnitsOf("show"), (Names{"quillet-initial", "quillet-app-open"}));
}

TEST_F(AdsInPlayTest, OnlyALongAbsenceBringsTheReturnAd) {
  // The gate of 90 seconds lies between the two absences: 30 brings no ad and 120 does.
  SetAds(R"("TIME_WITHOUT_AD": 90)", R"({"PAUSE_GAMEPLAY": 1})");
  StartAtLevel(8);
  LeaveFor(30);
  Wait(5);
  EXPECT_EQ(UnitsOf("show"), Names{});

  LeaveFor(120);
  Wait(0.5);
  Shot("return-spinner");
  ASSERT_TRUE(WaitForPopUp("AppOpenAd"));
  Wait(4);
  EXPECT_EQ(UnitsOf("show"), Names{"quillet-app-open"});
  EXPECT_TRUE(AdManager::Banner_Shown());
  EXPECT_FALSE(Shows("Loading..."));
}

TEST_F(AdsInPlayTest, ThePausePanelClosesAfterItsAdEvenIfThatFails) {
  SetAds("", R"({"ALL_PAUSE": 1, "PAUSE_ALL": 1})");
  SetRemote("APP_MAXIMIZED_AD",
            Json::Parse(R"({"isAppMaximizedAdActive": 0, "isAppMaximizedAppOpen": 0})"));
  StartAtLevel(8);
  for (const Outcome outcome : {Outcome::kFill, Outcome::kFailShow}) {
    Settings().adOutcome = outcome;
    LeaveFor(1);
    Wait(1);
    EXPECT_TRUE(Shows("0/" + std::to_string(Session().Words().size())));
    Shot("pause");
    Tap("Resume");
    // The banner comes back once the ad is over, whether it was shown or failed, and by then the
    // panel has to be gone.
    ASSERT_TRUE(WaitUntil([] { return AdManager::Banner_Shown(); }));
    EXPECT_FALSE(CanTap("Resume"));
  }
  EXPECT_EQ(std::ranges::count(UnitsOf("show"), "quillet-initial"), 2);
}

// Records the rewards and closings that the video announces. StartHavingSeen comes first, since it
// starts the game and subscribes; Watch then plays one video and hands over what was heard.
class RewardedVideoTest : public AdsTest {
 protected:
  void StartHavingSeen(int videos) {
    StartAtLevel(5, [videos](Profile& profile) { profile.amountOfRewardedsSeen = videos; });
    Video::OnRewarded->Add(
        [this](Video::RewardType type, auto&) { heard.push_back(EnumName(type)); });
    Video::OnClosed->Add([this] { heard.push_back("closed"); });
  }

  // Answers what was heard of it.
  Names Watch(double seconds) {
    EXPECT_TRUE(WaitUntil(Video::isLoaded, 60));
    EXPECT_TRUE(Video::Show());
    Wait(seconds);
    // An ad that failed to show has already let go of the game and leaves nothing to close.
    if (AdManager::MinimizedForAd) Tap("Close");
    Frames(3);
    return std::exchange(heard, {});
  }

  Names heard;
};

TEST_F(RewardedVideoTest, PaysOnAnyCloseAtFirstAndThenOnlyWhenWatched) {
  // Traced from 9 videos seen: the first is closed early but still pays and makes 10, the second
  // is closed early and neither pays nor counts, and the third is watched and makes 11.
  StartHavingSeen(9);
  EXPECT_EQ(Watch(1), (Names{"EaseIn", "closed"}));
  EXPECT_EQ(Watch(1), Names{"closed"});
  EXPECT_EQ(Watch(6), (Names{"Normal", "closed"}));
  EXPECT_EQ(Player().amountOfRewardedsSeen, 11);
}

TEST_F(RewardedVideoTest, AFailedStandInDoesNotPayForTheNextInterstitial) {
  SetAds("");
  StartHavingSeen(0);
  Settings().adOutcome = Outcome::kFailShow;
  EXPECT_EQ(Watch(1), Names{"closed"});
  Settings().adOutcome = Outcome::kFill;
  ASSERT_TRUE(WaitUntil(Video::isLoaded, 60));
  // This interstitial runs in its own right. A reward still pending from the failed video would be
  // paid on its account, and would be heard.
  EXPECT_TRUE(AdManager::AdCheck_SetScene("GAMEPLAY").Shown);
  Wait(6);
  EXPECT_EQ(heard, Names{});
}

TEST_F(RewardedVideoTest, AHiTierAdThatLoadsMeanwhileDoesNotTakeTheReward) {
  SetAds(R"("smartVideoRewarded": {"rewardedHiTierActive": true, "preload": false})");
  StartHavingSeen(10);
  Video::LoadAd();
  ASSERT_TRUE(WaitUntil(Video::isLoaded));
  ASSERT_TRUE(Video::Show());
  driver->Resize({1280, 720});
  Wait(1);
  Shot("rewarded-wide");
  Video::LoadHiTierRewarded();
  Wait(6);
  EXPECT_EQ(std::exchange(heard, {}), (Names{"Normal", "closed"}));
  EXPECT_EQ(Watch(6), (Names{"HiTier", "closed"}));
}

}  // namespace

}  // namespace quillet
