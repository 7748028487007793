
/*
 * Checks when an interstitial may be shown on the way from one named place to another, and when it
 * should be loaded in advance. The first two tests go through AdManager::AdCheck_CustomCheck, the
 * others through the settings table and InterstitialPreloader. Where a test brings its own
 * settings, it calls SetAds before StartAtLevel.
 */
#include "Ads/AdEvents.h"
#include "Ads/AdsTest.h"
#include "Ads/Modules/Interstitial/InterstitialPreloader.h"

namespace quillet {

namespace {

using AdCheckTest = AdsTest;
using Steps = CheckStepParameters;
using Levels = AdsRCSettings::Levels;

TEST_F(AdCheckTest, DecidesByTableTimeAndProfile) {
  // Keys join the two places, and ALL stands for any place on its side. At level 5 a minimum of 4
  // passes and one of 5 does not, so "4,5" gives a static ad, a plain 4 gives a video, and "5,9"
  // gives nothing.
  SetAds(
      R"("TIME_WITHOUT_AD_FIRST": 60)",
      R"({"A_STATIC": "4,5", "A_VIDEO": 4, "A_LATER": "5,9", "A_OFF": -1, "ALL_END": "1", "B_ALL": "1|2"})");
  StartAtLevel(5);
  Wait(5);

  using enum CheckFailedEnum;
  using Point = CheckPointResult;
  // With only these steps asked for, LoadStepMissing means that both were passed: the check stops
  // at the first step that it was not told to take. Adding Load moves the stop on to
  // ShowStepMissing.
  const Steps gates = Steps::Point | Steps::NoAds;
  const struct {
    const char* from;
    const char* to;
    Steps steps;
    CheckFailedEnum failure;
    Point point;
  } cases[] = {
      {"A", "STATIC", gates, LoadStepMissing, Point::Static},
      {"A", "VIDEO", gates, LoadStepMissing, Point::Video},
      {"A", "LATER", gates, PointFailed, Point::none},
      {"A", "OFF", gates, PointFailed, Point::none},
      {"A", "UNKNOWN", gates, PointFailed, Point::none},
      {"B", "END", gates, LoadStepMissing, Point::Static},
      {"B", "OTHER", gates, LoadStepMissing, Point::Video},
      {"A", "OFF", Steps::none, LoadStepMissing, Point::Video},
      {"A", "STATIC", gates | Steps::Load, ShowStepMissing, Point::Static},
      {"A", "STATIC", AdManager::DefaultAdCheck, TimeHasNotYetPass, Point::Static},
  };
  for (const auto& [from, to, steps, failure, point] : cases) {
    SCOPED_TRACE(std::string(from) + "_" + to);
    const CheckResults result = AdManager::AdCheck_CustomCheck(from, to, steps);
    EXPECT_EQ(result.StepFailed, failure);
    EXPECT_EQ(result.PointResult, point);
    EXPECT_FALSE(result.Shown);
  }

  std::string decision;
  GEvent_Ads_AdOnIntCheck::RegisterListener(
      [&](const GEvent_Ads_AdOnIntCheck& check) { decision = check.ToString(); });
  Player().Settings.SetAdsActive(false);
  Player().SetNoAds(true);
  // The point is still worked out and reported as Video, although the NoAds step is what fails.
  EXPECT_EQ(AdManager::AdCheck_CustomCheck("A", "VIDEO", gates).StepFailed, NoAdsIsActive);
  EXPECT_EQ(decision, "A_VIDEO NoAds Failed || Point: Video || Steps: Point, NoAds");
}

TEST_F(AdCheckTest, ALoadedHiTierAdGoesFirstUnlessThePointIsRespected) {
  SetAds(R"("InterstitialHiTierActive": true)", R"({"ALL_OFF": -1})");
  StartAtLevel(5);
  ASSERT_TRUE(
      WaitUntil([] { return AdManager::GetInterstitial("InterstitialHiTier")->isLoaded(); }));
  // The refusal is checked first because it shows nothing. The second check then has a loaded ad
  // to use, and the only show recorded must be that of the high tier unit.
  EXPECT_FALSE(AdManager::AdCheck_CustomCheck("A", "OFF",
                                              AdManager::DefaultAdCheck | Steps::HiTierRespectPoint)
                   .Check);
  EXPECT_TRUE(AdManager::AdCheck_CustomCheck("A", "OFF", AdManager::DefaultAdCheck).Shown);
  EXPECT_EQ(UnitsOf("show"), Names{"quillet-hi-tier"});
}

TEST_F(AdCheckTest, ReadsEveryFormOfTheTable) {
  SetAds("", R"({"number": 5, "text": "5", "dot": "3.8", "mixed": "3,8;9", "fraction": 2.5})");
  StartAtLevel(2);
  const AdsRCSettings& ads = AdManager::adsRCSettings();
  // A bare number sets both levels, while the same number as text sets the first and leaves the
  // second at -1. A dot separates like a comma, a third number leaves only the first in force, and
  // a fraction counts as no entry.
  const std::pair<const char*, Levels> cases[] = {{"number", {5, 5}}, {"text", {5, -1}},
                                                  {"dot", {3, 8}},    {"mixed", {3, -1}},
                                                  {"fraction", {}},   {"absent", {}}};
  for (const auto& [key, levels] : cases)
    EXPECT_EQ(ads.GetInterstitialCheckMin(key), levels) << key;
  EXPECT_EQ(ads.GetMinInterstitialCheckMin(), 3);
  // The lowest level in the table is 3, and preloading is due from 2 but not from 1.
  EXPECT_FALSE(ads.HasToPreload(1).staticAd);
  EXPECT_TRUE(ads.HasToPreload(2).staticAd);
}

TEST_F(AdCheckTest, InterstitialsArePreloadedOnlyNearTheirLevels) {
  StartAtLevel(2);
  using enum InterstitialPreloader::PIState;
  // The static ad goes from Delayed to On between 10 and 11 and is Off by 19, where the video, On
  // from 18, has taken over.
  EXPECT_EQ(InterstitialPreloader::CheckPI("StaticInterstitial", 10), Delayed);
  EXPECT_EQ(InterstitialPreloader::CheckPI("StaticInterstitial", 11), On);
  EXPECT_EQ(InterstitialPreloader::CheckPI("StaticInterstitial", 19), Off);
  EXPECT_EQ(InterstitialPreloader::CheckPI("Video", 17), Delayed);
  EXPECT_EQ(InterstitialPreloader::CheckPI("Video", 18), On);
  // The game itself is at level 2, far below 11, so no static ad may have been loaded even after a
  // wait.
  Wait(6);
  EXPECT_EQ(std::ranges::count(UnitsOf("load"), "quillet-static"), 0);
}

}  // namespace

}  // namespace quillet
