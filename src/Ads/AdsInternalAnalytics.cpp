/*
 * Turns what happens to ad units into named analytics events and keeps running counts of watched
 * ads in the profile. AttachToInit queues initializers, and InitializeInternalAnalytics later runs
 * them to hook the ad checks, the paid impressions and the rewards; units are hooked one at a time
 * through RegisterAdInstance. The listeners build a name and hand it to LaunchEvent, while
 * AdImpresion logs its revenue events directly. All units share backgameAnalytic, which decides
 * whether a pending stay event is still sent.
 */
#include "Ads/AdsInternalAnalytics.h"

#include <fmt/core.h>

#include "Ads/AdEvents.h"
#include "Ads/AdManager.h"
#include "Ads/Modules/Rewardeds/SmartRewardedVideo.h"
#include "foundation/persistence/Profile.h"
#include "foundation/trace/Firebase_Template.h"
#include "platform/engine/Log.h"
#include "platform/engine/Service.h"
#include "platform/services/CloudAnalytics.h"

namespace quillet {

namespace {

constexpr size_t kLongestEventName = 40;

// Hands out a reference into the profile's table, so AdvanceCount and SetCount change the stored
// value itself.
int& Counter(const std::string& id) { return Profile::instance()->AnalyticsCount()[id]; }

bool WasShownBy(const Ad_Video& unit, std::string_view source) {
  const auto& tag = unit.Metadata();
  return tag && tag->Action == AdMetadataAction::Show && tag->Source == source;
}

}  // namespace

// Only queues the three hooks. This has to happen before InitializeInternalAnalytics, which goes
// through the list once per call and does not pick up later additions.
void AdsInternalAnalytics::AttachToInit() {
  RegisterPartialInitializer(InitializeAdsCheck);
  RegisterPartialInitializer(InitializeImpressions);
  RegisterPartialInitializer(InitializeAnalyticsAdsRewarded);
}

void AdsInternalAnalytics::InitializeInternalAnalytics() {
  AdManager::OnAppUnpaused->Add(ResetBackGameStay);
  for (const Action& initializer : *Initializers) {
    if (initializer) initializer();
  }
}

void AdsInternalAnalytics::InitializeAdsCheck() {
  GEvent_Ads_AdOnIntCheck::RegisterListener(
      [](const GEvent_Ads_AdOnIntCheck& check) { LaunchEvent("iCheck_" + check.Key); });
}

void AdsInternalAnalytics::InitializeImpressions() {
  Service<AdMediation>().onReport.Add([](const AdReport& report) {
    // Reports of other kinds come through the same signal, and AdImpresion needs the info by
    // reference, so a report without it is dropped here.
    if (report.kind != AdReport::Kind::kRevenuePaid || !report.info) return;
    AdImpresion(report.unitId, *report.info);
  });
}

void AdsInternalAnalytics::InitializeAnalyticsAdsRewarded() {
  SmartRewardedVideo::OnRewarded->Add(CountRewarded);
}

// Call it once per unit: every call adds a further set of listeners, and a second one would send
// each event twice. Formats other than rewarded and interstitial get only the error reports.
void AdsInternalAnalytics::RegisterAdInstance(Ad_Video& unit) {
  // The trailing pack swallows whatever further arguments an event passes, so one lambda serves
  // both the load and the show failures.
  const auto reportError = [](Ad_Video& failed, const AdError& error, auto&&...) {
    LaunchAdErrorAnalytic(failed, error);
  };
  unit.OnFailedToLoad.Add(reportError);
  unit.OnFailedToShow.Add(reportError);

  if (unit.Format() == AdFormat::Rewarded) WatchFunnel(unit, "ADS_R_");
  if (unit.Format() != AdFormat::Interstitial) return;
  unit.OnShown_Unsafe.Add([&unit] {
    // Passing this test also means that the metadata is present, which the next line relies on
    // when it dereferences it.
    if (!WasShownBy(unit, AdMetadata::ADSCHECK_SOURCE)) return;
    LaunchEvent("Interstitial_" + unit.Metadata()->Metadata);
  });
  WatchFunnel(unit, "ADS_I_");
  unit.OnClosed.Add([&unit] { CountInterstitial(unit); });
}

void AdsInternalAnalytics::WatchFunnel(Ad_Video& unit, const std::string& prefix) {
  const auto report = [&](auto& event, const char* step) {
    // The stored listener outlives this call, so it holds copies of the prefix and the alias; step
    // points to a string literal and needs none. An interstitial with the alias Main sends
    // ADS_I_Main_Loaded once loaded.
    event.Add([prefix, alias = unit.Alias(), step] { LaunchEventCropAlias(prefix, alias, step); });
  };
  report(unit.OnLoadAttempt, "_LoadTry");
  report(unit.OnLoaded, "_Loaded");
  report(unit.OnShowAttempt, "_ShowTry");
  report(unit.OnShown_Unsafe, "_Shown");
  report(unit.OnClosed, "_Backgame");
  unit.OnClosed.Add(
      [prefix, alias = unit.Alias()] { StartTask(BackgameStay(prefix, alias, "_BackgameStay")); });
}

// The strings are taken by value because the routine goes on after its caller has returned, and
// references would dangle across the wait.
Routine AdsInternalAnalytics::BackgameStay(std::string first, std::string alias,
                                           std::string second) {
  const std::string name = first + alias + second;
  // Marks this stay as the pending one. A return to the app clears the mark through
  // ResetBackGameStay, and another unit's close overwrites it; either way the comparison after the
  // wait fails and nothing is sent.
  backgameAnalytic = name;
  co_await RealSeconds(AdManager::adsRCSettings().BACKGAMESTAY_TIMER);
  if (*backgameAnalytic == name) LaunchEventCropAlias(first, alias, second);
}

// One that stood in for a rewarded video does not count.
void AdsInternalAnalytics::CountInterstitial(const Ad_Video& unit) {
  // A unit without metadata still counts; only a tag can rule it out.
  const auto& tag = unit.Metadata();
  if (tag && (tag->Action != AdMetadataAction::Show ||
              tag->Source == AdMetadata::SMARTREWARDEDVIDEO_SOURCE))
    return;
  const int count = AdvanceCount("Interstitial_X");
  // Milestones are 5, then every tenth up to 100. The number is padded to three digits, so the
  // fifth ad sends Interstitial_x005, the sixth nothing and the tenth Interstitial_x010.
  if (count == 5 || (count % 10 == 0 && count <= 100))
    LaunchEvent(fmt::format("Interstitial_x{:03}", count));
}

void AdsInternalAnalytics::CountRewarded() {
  LaunchEvent("Rewardedviewed");
  const int count = AdvanceCount("Rewarded_X");
  // Here the milestones are 1, then every fifth up to 50, from Rewarded_x001 to Rewarded_x050.
  // Rewardedviewed goes out for every reward, whatever the count.
  if (count == 1 || (count % 5 == 0 && count <= 50))
    LaunchEvent(fmt::format("Rewarded_x{:03}", count));
}

void AdsInternalAnalytics::AdImpresion(const std::string& ad, const AdInfo& info) {
  const Json parameters = Json::Object({{"ad_platform", "AppLovin"},
                                        {"ad_source", info.NetworkName},
                                        {"ad_unit_name", info.AdUnitIdentifier},
                                        {"ad_format", info.Format},
                                        {"value", info.Revenue},
                                        {"currency", "USD"}});
  // Neither failure may keep the report from the unit, which hears it next.
  Guarded([&] {
    // These calls bypass LaunchEvent because they carry parameters, so OnFirebaseAnalyticsFired
    // does not fire for them.
    Service<CloudAnalytics>().LogEvent("ad_impression", parameters);
    Service<CloudAnalytics>().LogEvent("paid_ad_impression", parameters);
  });
  Guarded([&] { OnAdImpression->Fire(ad, info); });
}

void AdsInternalAnalytics::LaunchAdErrorAnalytic(const Ad_Video& instance, const AdError& error) {
  // Indexed by the numeric value of Ad_Type, so the order must match that enum: Interstitial is 2
  // and picks MaxError_I_. A type added to the enum needs its prefix at the same position, or the
  // lookup runs past the end.
  constexpr const char* kPrefixByType[] = {"",
                                           "MaxError_B_",
                                           "MaxError_I_",
                                           "MaxError_R_",
                                           "MaxError_RI_",
                                           "MaxError_A_",
                                           "MaxError_MR_"};
  LaunchEvent(kPrefixByType[static_cast<int>(instance.GetAdType())] + instance.Alias() + "_" +
              EnumName(error.Code));
}

int AdsInternalAnalytics::AdvanceCount(const std::string& id) { return ++Counter(id); }
int AdsInternalAnalytics::GetCount(const std::string& id) { return Counter(id); }
void AdsInternalAnalytics::SetCount(const std::string& id, int amount) { Counter(id) = amount; }

void AdsInternalAnalytics::LaunchEvent(const std::string& s) {
  // The action captures a copy of the name, so it does not depend on the caller's string. The
  // signal below fires without looking at how the logging went.
  Firebase_Template::DoFirebaseAction([s] { Service<CloudAnalytics>().LogEvent(s); });
  OnFirebaseAnalyticsFired->Fire(s);
}

void AdsInternalAnalytics::LaunchEventCropAlias(const std::string& first, const std::string& alias,
                                                const std::string& second) {
  const size_t rest = first.size() + second.size();
  // The fixed parts are kept whole and the alias gets what is left: ADS_R_ and _BackgameStay take
  // 19 characters, leaving 21 of the 40. The comparison comes first because the unsigned
  // subtraction would wrap around; if nothing is left, one character of the alias stays.
  const size_t room = rest < kLongestEventName ? kLongestEventName - rest : 1;
  LaunchEvent(first + alias.substr(0, room) + second);
}

}  // namespace quillet
