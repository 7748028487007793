/*
 * Checks that ad revenue reaches the profile, the attribution service and the social service, that
 * attribution starts by country, and that a new consent is passed on. Earn fires the impression
 * event directly, so revenue can be tested without showing an ad; one test shows an interstitial
 * and a rewarded video instead. Tests that count calls clear the journal first.
 */
#include "Ads/AdsInternalAnalytics.h"
#include "Ads/AdsTest.h"
#include "Ads/Modules/Rewardeds/SmartRewardedVideo.h"
#include "foundation/events/ServiceEvents.h"
#include "platform/services/AdMediation.h"
#include "services/attribution/FB_Controller.h"
#include "services/attribution/UserValueManager.h"
#include "services/consent/CMP_UniversalResponse.h"

namespace quillet {
namespace {

using namespace testing;

class AttributionTest : public AdsTest {
 protected:
  static void Earn(double dollars, const char* precision = "exact") {
    const AdInfo info{
        .AdUnitIdentifier = "unit", .Revenue = dollars, .RevenuePrecision = precision};
    AdsInternalAnalytics::OnAdImpression->Fire("unit", info);
  }
};

TEST_F(AttributionTest, RevenueReachesTheProfileAndBothServices) {
  // Each pair is a level and the revenue it needs. 0.25 passes 0.05 and 0.2 at once and gives a
  // single change to 2; 2.5 reaches the last pair, whose 70 is cut to 63.
  SetRemote("USER_VALUE", Json::Object({{"cvValues", "1,0.05;2,0.2;70,1.5"}}));
  StartAtLevel(3);
  journal.clear();
  std::vector<int> levels;
  UserValue::GEvent_UserValueCVChanged::RegisterListener(
      [&](const auto& change) { levels.push_back(change.NewCVLevel); });
  Earn(0.25);
  // Revenue of undefined precision is left out of the profile's sum, which ends at 2.5, yet it is
  // still reported to the services. That is why the last one has index 3 below.
  Earn(9, "undefined");
  Earn(0.25);
  Earn(2);
  EXPECT_THAT(levels, ElementsAre(2, 63));
  EXPECT_EQ(Player().UserValue_AcumulatedAdRevenue, 2.5);
  EXPECT_EQ(Calls("attribution", "ad_revenue").at(3)["revenue"], Json(2.0));
  FB_Controller::LogAchieveLevelEvent(3);
  EXPECT_THAT(Calls("social", "event"), SizeIs(5));

  driver->SetPaused(true);
  driver->SetPaused(false);
  EXPECT_THAT(Calls("attribution", "resume"), SizeIs(1));
  EXPECT_THAT(Calls("social", "activate"), SizeIs(1));
}

TEST_F(AttributionTest, WatchedAdsAreCountedAndTheirRevenueIsReported) {
  SetAds("", R"({"GAMEPLAY_GAMEPLAY": 1})");
  StartAtLevel(8, [](Profile& profile) {
    // The stored 4 becomes 5 and gives Interstitial_x0005. The 10 is a separate tally: the
    // Rewarded count still starts at 1.
    profile.amountOfRewardedsSeen = 10;
    profile.AnalyticsCount()["Interstitial"] = 4;
  });
  Wait(5);
  journal.clear();
  // Ads shown since the start may have earned something already, so the two ads are measured as a
  // difference.
  const double before = Player().UserValue_AcumulatedAdRevenue;
  ASSERT_TRUE(AdManager::AdCheck_SetScene("GAMEPLAY").Shown);
  Wait(6);
  ASSERT_TRUE(WaitUntil(SmartRewardedVideo::isLoaded, 60));
  ASSERT_TRUE(SmartRewardedVideo::Show());
  Wait(6);

  EXPECT_THAT(EventsWith(""), IsSupersetOf({"Interstitial_GAMEPLAY_GAMEPLAY", "Interstitial_x0005",
                                            "Rewarded_x0001"}));
  EXPECT_EQ(Player().AnalyticsCount()["Interstitial"], 5);
  EXPECT_EQ(Player().AnalyticsCount()["Rewarded"], 1);
  EXPECT_THAT(Calls("attribution", "ad_revenue"), SizeIs(2));
  EXPECT_THAT(Calls("social", "event"), SizeIs(2));
  EXPECT_NEAR(Player().UserValue_AcumulatedAdRevenue - before, 0.014, 1e-9);
}

TEST_F(AttributionTest, ABadValueTableCountsNothing) {
  // One unreadable pair voids the whole table, the good first pair included, so the dollar earned
  // is not added.
  SetRemote("USER_VALUE", Json::Object({{"cvValues", "1,0.05;x,0.2"}}));
  StartAtLevel(3);
  Earn(1);
  EXPECT_EQ(Player().UserValue_AcumulatedAdRevenue, 0);
  EXPECT_THAT(ReportedErrors(), Contains(EndsWith("linea 2 no se puede deserializar 'x,0.2'")));
}

TEST_F(AttributionTest, ItStartsOnlyInTheListedCountries) {
  options.settings.country = "MX";
  // The device's MX is found in a list written in lower case, not in one in capitals, and ALL is
  // no wildcard.
  for (const auto& [countries, starts] :
       {std::pair{"us,mx", 1u}, {"US, MX", 0u}, {"ALL", 0u}, {"none", 0u}}) {
    SetRemote("ADJUST", Json::Object({{"avalaibleCountries", countries}}));
    // Cleared before the start, because the start itself makes the call that is counted.
    journal.clear();
    StartAtLevel(3);
    EXPECT_THAT(Calls("attribution", "start"), SizeIs(starts)) << countries;
  }
}

TEST_F(AttributionTest, OnlyANewConsentIsPassedOn) {
  StartAtLevel(3);
  journal.clear();
  for (bool isNew : {false, true}) {
    const CMP_UniversalResponse refusal{.isEUUser = true, .isCCPAUser = true, .isNew = isNew};
    // The event carries a pointer, so the response has to live until FireEvent returns.
    GEvent_CMP_UniversalUpdate{.Response = &refusal}.FireEvent();
  }
  const std::vector<Json> shared = Calls("attribution", "sharing");
  ASSERT_THAT(shared, SizeIs(2));
  EXPECT_EQ(shared[0]["options"][1].Dump(),
            R"({"partner":"google_dma","key":"ad_personalization","value":"0"})");
  EXPECT_EQ(shared[1]["enabled"], Json(false));
}

}  // namespace
}  // namespace quillet
