/*
 * Follows ad units through loading, showing and loading again, against the calls that the fake
 * services record. The tests cover a preloader that keeps a rewarded ad ready, units rebuilt while
 * the game runs, and a start without a connection. Loading takes time, so most steps wait for a
 * condition with WaitUntil before the next one relies on it.
 */
#include "Ads/AdsTest.h"
#include "Ads/Modules/AdPreloaders.h"
#include "Ads/Modules/Rewardeds/Ad_Video_Rewarded.h"
#include "Ads/Modules/Rewardeds/SmartRewardedVideo.h"

namespace quillet {

namespace {

using AdUnitsTest = AdsTest;
using Video = SmartRewardedVideo;

constexpr char kHiTier[] = "RewardedHiTier";  // not loaded by the smart video while it is off
constexpr char kHiTierUnit[] = "quillet-rewarded-hi-tier";

TEST_F(AdUnitsTest, ARewardedPreloaderLoadsAtOnceAndAgainAfterEachClose) {
  StartAtLevel(8);
  ASSERT_TRUE(WaitUntil(Video::isLoaded));
  std::vector<Ad_Type> started;
  AdPreloaderBase::OnPreloaderInitialized->Add(
      [&started](Ad_Type type, const auto&) { started.push_back(type); });
  const auto loads = [this] { return std::ranges::count(UnitsOf("load"), kHiTierUnit); };

  // A preloader with preload off must not load, yet it still announces itself: the list below
  // holds two entries, one for each preloader.
  const RewardedPreloader idle({.preload = false}, {kHiTier});
  Wait(3);
  EXPECT_EQ(loads(), 0);

  // The unknown name must not keep the real unit beside it from loading.
  const RewardedPreloader preloader({.cooldown = 2}, {kHiTier, "NoSuchUnit"});
  EXPECT_EQ(started, (std::vector{Ad_Type::Rewarded, Ad_Type::Rewarded}));
  Ad_Video_Rewarded& unit = *AdManager::GetRewarded(kHiTier);
  ASSERT_TRUE(WaitUntil([&unit] { return unit.isLoaded(); }));
  EXPECT_EQ(loads(), 1);

  ASSERT_TRUE(unit.Show());
  Wait(6);
  // The ad may already be over after the wait, so Close is tapped only while the game is still
  // minimized for it.
  if (AdManager::MinimizedForAd) Tap("Close");
  ASSERT_TRUE(WaitUntil([&unit] { return unit.isLoaded(); }, 10));
  // One load came from the start and one from the close, so the count also shows that nothing was
  // loaded twice.
  EXPECT_EQ(loads(), 2);
}

// A caller that comes before a format's module, or after a failed start-up, may rebuild its units
// from their settings. The ads that the network holds for them stay theirs.
TEST_F(AdUnitsTest, EachFormatCanBeRebuiltOnDemand) {
  StartAtLevel(8);
  ASSERT_TRUE(WaitUntil([] { return Video::isLoaded() && AdManager::Banner_isLoaded(); }));
  ASSERT_EQ(AdManager::Interstitial_LoadAd(false), LoadAdResponse::Started);
  ASSERT_TRUE(WaitUntil(AdManager::Interstitial_isLoaded));
  // Kept to compare with the width after the rebuild, which must not change it.
  const float bannerWidth = AdManager::Banner_Width();
  EXPECT_GT(bannerWidth, 0);

  AdManager::OnDemandRewardedInit();
  AdManager::OnDemandInterstitialInit();
  AdManager::OnDemandAppOpenInit();
  AdManager::OnDemandBannerInit();
  EXPECT_TRUE(AdManager::IsRewarded(kHiTier));
  EXPECT_TRUE(AdManager::IsInterstitial("Video"));
  EXPECT_TRUE(AdManager::IsAppOpen(AdManager::INIT_APPOPEN_UNIT_ID));
  EXPECT_TRUE(AdManager::IsBanner("Banner"));
  EXPECT_FALSE(AdManager::IsBanner("NoSuchBanner"));
  EXPECT_FALSE(AdManager::Rewarded_isLoaded());  // until the new units have started

  using Load = LoadAdResponse (*)(bool);
  using Loaded = bool (*)();
  // Each format is loaded through its own pair of functions, after a short wait that lets the new
  // units start.
  for (const auto& [load, loaded] :
       {std::pair<Load, Loaded>{AdManager::Rewarded_LoadAd, AdManager::Rewarded_isLoaded},
        {AdManager::Interstitial_LoadAd, AdManager::Interstitial_isLoaded},
        {AdManager::AppOpen_LoadAd, AdManager::AppOpen_isLoaded}}) {
    Wait(1);
    const LoadAdResponse response = load(false);
    // Both answers are right: the network may still hold an ad from before the rebuild, and then
    // there is nothing to start.
    EXPECT_TRUE(response == LoadAdResponse::Started || response == LoadAdResponse::Loaded)
        << EnumName(response);
    EXPECT_TRUE(WaitUntil(loaded));
  }
  EXPECT_TRUE(WaitUntil(AdManager::Banner_isLoaded));
  EXPECT_EQ(AdManager::Banner_Width(), bannerWidth);
  EXPECT_TRUE(AdManager::AppOpen_Show());
  EXPECT_TRUE(WaitForPopUp("AppOpenAd"));
  Wait(6);
  if (AdManager::MinimizedForAd) Tap("Close");
  EXPECT_TRUE(WaitUntil([] { return !AdManager::MinimizedForAd; }));
  // Rebuilding units that were already in use must not have reported an error at any point.
  EXPECT_TRUE(ReportedErrors().empty());
}

TEST_F(AdUnitsTest, AnOfflineStartLoadsItsAdsOnceTheDeviceIsOnline) {
  // This has to be set before StartAtLevel, so that the start itself finds the device offline.
  options.settings.online = false;
  StartAtLevel(8);
  Wait(5);
  EXPECT_FALSE(Video::isLoaded());
  // Without a connection the ad service is not even initialized. Once online it must be
  // initialized exactly once, however often the start was tried.
  EXPECT_EQ(Calls("ads", "initialize").size(), 0u);

  Settings().online = true;
  ASSERT_TRUE(WaitUntil(Video::isLoaded, 60));
  EXPECT_EQ(Calls("ads", "initialize").size(), 1u);
  EXPECT_TRUE(WaitUntil(AdManager::Banner_isLoaded, 30));
  // Finding the words completes level 8, and the banner is expected to show in level 9.
  FindAllWords();
  ASSERT_EQ(ReachLevel(), 9);
  EXPECT_TRUE(WaitUntil(AdManager::Banner_Shown));
}

}  // namespace

}  // namespace quillet
