/*
 * Turns the game's consent, rating, ad, hint and play-time signals into analytics events, on top
 * of the general ones that Analytics_Template sends. Initialize first lets the base take the
 * settings, then registers the listeners: those with fixed event names in any case, those that
 * read the settings record only when it was loaded. Counted events keep their totals in the
 * profile's dictionary, so a check on a count depends on whether it runs before or after the count
 * goes up. The two modules at the end create the component, then start its play timer and count
 * the session.
 */
#include "services/Analytics/Analytics.h"

#include <fmt/core.h>

#include <algorithm>

#include "Ads/AdEvents.h"
#include "Ads/Modules/Rewardeds/SmartRewardedVideo.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/ControllerEvents.h"
#include "foundation/events/DataEvents.h"
#include "foundation/events/GameFlowEvents.h"
#include "foundation/events/ServiceEvents.h"
#include "foundation/persistence/Profile.h"
#include "foundation/utils/Extensions.h"
#include "game/level/LevelSession.h"
#include "services/Analytics/AnalyticsSessionRCSettings.h"
#include "services/RateCheck/InAppRateManager.h"
#include "services/consent/CMP_Response.h"
#include "services/consent/OstrelUMPData.h"

namespace quillet {
namespace {

constexpr int kLastLevelWithHintReports = 25;
constexpr int kMostRateTries = 10;
constexpr int kVideoLevelGroup = 20;
constexpr int kLastLevelWithVideoReports = 500;

template <class Event>
void FireViewed(std::string origin, int levelId, bool isRoulette, std::string currencyId,
                const char* description) {
  Event event;
  event.Origin = std::move(origin);
  event.LevelId = levelId;
  event.IsRoulette = isRoulette;
  event.CurrencyId = std::move(currencyId);
  event.FireEvent(description);
}

void ReportChoice(const std::string& question, SmallPopupResponseEnum choice) {
  using enum SmallPopupResponseEnum;
  if (choice == Yes) Analytics::LaunchCustomEvent(question + "_Yes");
  if (choice == No) Analytics::LaunchCustomEvent(question + "_No");
  if (choice == Cancel) Analytics::LaunchCustomEvent(question + "_Cancel");
}

void ReportConsent(const GEvent_CMP_RuleUpdated& rule) {
  // A response is reported when it is new and numbered 1 or higher. The pointer is tested before
  // its fields are read, so a rule without a response sends nothing.
  if (!rule.IsGDPR || !rule.Response || !rule.Response->isNew || rule.Response->response < 1)
    return;
  Analytics::LaunchCustomEvent(fmt::format("GDPR_CMP_BUTTON{}", rule.Response->response));
}

void ReportPlatformConsent(const GEvent_UMP_RuleUpdated& rule) {
  const OstrelUMPData& data = *rule.UMPData;
  Analytics::LaunchCustomEvent(data.CanShowPersonalizedAds_Google()      ? "GDPR_UMP_GOOGLE_PA"
                               : data.CanShowNonPersonalizedAds_Google() ? "GDPR_UMP_GOOGLE_NPA"
                                                                         : "GDPR_UMP_GOOGLE_NOADS");
}

void ReportReview(bool showed) {
  if (!showed) return;
  // The cap limits the number of distinct event names: 3 tries give Rate_IAR_03, and 14 give
  // Rate_IAR_10, which therefore means ten or more.
  const int tries = std::min(Profile::instance()->RateTrys(), kMostRateTries);
  Analytics::LaunchCustomEvent(fmt::format("Rate_IAR_{:02}", tries));
}

template <class Check>
void ReportInterstitial(const Check& check) {
  if (check.Shown) Analytics::LaunchCustomEvent("Interstitial_" + check.Key);
}

}  // namespace

void Analytics::FireRewaredViewed(std::string origin, int levelId, bool isRoulette,
                                  std::string currencyId) {
  FireViewed<GEvent_RewardedViewed>(origin, levelId, isRoulette, currencyId, "GE: Rewarded viewed");
}

void Analytics::FireTotalRewaredViewed(std::string origin, int levelId, bool isRoulette,
                                       std::string currencyId) {
  FireViewed<GEvent_TotalRewardedViewed>(origin, levelId, isRoulette, currencyId,
                                         "GE: Total rewarded viewed");
}

void Analytics::LaunchEventSpecial(SingleAnaltticConfig_SpecialGrouping& config,
                                   std::optional<int> amount, std::string amountToGroupBy,
                                   bool swapSpecialGrouping) {
  // LaunchEvent_ does not look at Use, so it has to be checked here.
  if (!config.Use) return;
  LaunchEvent_(config, {.amount = amount, .group = amountToGroupBy, .swap = swapSpecialGrouping});
}

SerializedAmountOfAnalyticDictionary* Analytics::CountDictionary() {
  return Profile::instance() ? &Profile::instance()->AnalyticsCount() : nullptr;
}

bool Analytics::CountIs(const std::string& counter, int count) {
  // Without a profile no count matches, not even 0.
  return CountDictionary() && CountDictionary()->ValueOr(counter) == count;
}

void Analytics::Initialize(std::shared_ptr<AnalyticsSettings> mySettings) {
  // The base stores the settings in set, which the test below depends on, so this call has to come
  // first.
  Analytics_Template::Initialize(std::move(mySettings));
  ListenForNamedEvents();
  if (set) ListenForConfiguredEvents();
}

void Analytics::ListenForNamedEvents() {
  GEvent_CMP_RuleUpdated::RegisterWhileEnabled(this, ReportConsent);
  GEvent_UMP_RuleUpdated::RegisterWhileEnabled(this, ReportPlatformConsent);
  InAppRateManager::OnReview->AddWhileEnabled(this, ReportReview);
  GEvent_Game_Rate::RegisterWhileEnabled(
      this, [](const GEvent_Game_Rate& answer) { ReportChoice("Rate", answer.Choice); });
  GEvent_Game_Level1Choice::RegisterWhileEnabled(this, [](const GEvent_Game_Level1Choice& answer) {
    ReportChoice("Info_Init", answer.Choice);
  });
  GEvent_Ads_AdOnIntCheck::RegisterWhileEnabled(this, ReportInterstitial<GEvent_Ads_AdOnIntCheck>);
  GEvent_Ads_AppMaximizedAd::RegisterWhileEnabled(this,
                                                  ReportInterstitial<GEvent_Ads_AppMaximizedAd>);
}

void Analytics::ListenForConfiguredEvents() {
  GEvent_Data_HintGiven::RegisterWhileEnabled(this, [this](const GEvent_Data_HintGiven& hint) {
    const int level = hint.session->Parameters().ID;
    if (hint.LaunchAnalytics && level <= kLastLevelWithHintReports) LaunchEvent(set->Hint, level);
  });
  GEvent_GF_NewUser::RegisterWhileEnabled(this, [this] { LaunchEvent(set->NewUser); });
  GEvent_RewardedViewed::RegisterWhileEnabled(this, &Analytics::RewaredViewed_Listener);
  SmartRewardedVideo::OnRewarded->AddWhileEnabled(this, &Analytics::RewardedCompletedNew_Listener);
}

void Analytics::RewaredViewed_Listener(const GEvent_RewardedViewed& video) {
  // Serves as a gate for both kinds of video, and as the amount for one: level 37 becomes 40,
  // while level 501, or one of 0 or less, becomes 0 and sends nothing at all, not even the general
  // Rewardedviewed.
  const int levels = GroupLevelID(video.LevelId, kVideoLevelGroup, kLastLevelWithVideoReports);
  if (levels == 0) return;
  if (video.IsRoulette) {
    LaunchEvent(set->SpecialRewarded, {}, "Roulette_" + video.CurrencyId);
  } else {
    // The origin is the group. With swap off, a legacy name puts it before the level, as in
    // origin_40.
    LaunchEventSpecial(set->SpecialRewarded, levels, video.Origin, false);
    LaunchCustomEvent("Rewardedviewed_NoCoinPopUp");
  }
  LaunchCustomEvent("Rewardedviewed");
}

void Analytics::RewardedCompletedNew_Listener() {
  // Has to run before LaunchEvent raises the counter, as 0 means that no reward was counted yet.
  // The match needs the UniqueID of Rewarded_X to be "Rewarded", since LaunchEvent counts under
  // that key.
  if (CountIs("Rewarded", 0)) LaunchCustomEvent("Rewarded_x0001");
  LaunchEvent(set->Rewarded_X, {}, /*UseCounter=*/true);
}

void Analytics::InterstitialOpening_Listener() {
  // A stored 4 means that the ad now closing is the fifth, because the base listener adds it only
  // afterwards.
  if (CountIs("Interstitial", 4)) LaunchCustomEvent("Interstitial_x0005");
  Analytics_Template::InterstitialOpening_Listener();
}

void Analytics::Notifications_Listener(const GEVent_Not_NotificationClicked& click) {
  // The click's type goes in as extra text, which picks the overload that respects Use, unlike the
  // base version, and does no grouping by figure.
  LaunchEvent(set->NotificationClicked, {}, click.type);
}

void Analytics::SetAmountOfSessions(const AnalyticsSessionRCSettings& settings) {
  if (!CountDictionary()) return;
  // A reference into the profile's dictionary, so the new total is written straight back. The sum
  // is taken in 64 bits, so that adding to the largest int does not overflow.
  int& starts = (*CountDictionary())[SESSION_AMOUNT_ANALYTIC_ID];
  starts = Saturated(int64_t{starts} + 1);
  // Only an exact hit is sent: with 3,5,7,10 the fourth start is counted but not reported.
  if (Contains(settings.SessionAmount(), starts)) {
    LaunchCustomEvent(SESSION_AMOUNT_ANALYTIC_NAME + std::to_string(starts));
  }
}

void Analytics::StartTimer(const AnalyticsSessionRCSettings& settings) {
  StartRoutine(timer(settings.SessionTime()));
}

// Whole seconds of play, at least one more for each milestone. Waited for in one stretch: a wait
// for each second would wake a resting window every second for nothing.
Routine Analytics::timer(std::vector<int> minutes) {
  int64_t seconds = 0;
  for (int64_t milestone : minutes) {
    // Milestones 5 and 10 give two waits of 300 seconds, since the time already waited is taken
    // off. One that is equal to or below its predecessor, as in 5,5, waits a single second.
    const int64_t stretch = std::max<int64_t>(1, milestone * 60 - seconds);
    co_await Seconds(static_cast<double>(stretch));
    seconds += stretch;
    LaunchCustomEvent(SESSION_TIME_ANALYTIC_NAME + std::to_string(milestone));
  }
}

void AnalyticsInitialize::Initialize(const OstrelInitParameters& parameters) {
  const Ref analytics = parameters.gameObject->Add<Analytics>();
  parameters.ScriptableObjectLoaderHelper<AnalyticsSettings>(
      Analytics::prefsPathFromResources, [analytics, ready = parameters.Callback](auto settings) {
        // The callback comes last, when the listeners are in place, and runs even if the settings
        // came out null.
        analytics->Initialize(settings);
        ready();
      });
}

void AnalyticsSessionInitialize::Initialize(const OstrelInitParameters& parameters) {
  // Without an instance there is no timer and no count, but the callback below runs either way.
  if (Analytics* analytics = Analytics::i()) {
    analytics->StartTimer(RemoteConfigManager::Analytics_Session_Settings());
    analytics->SetAmountOfSessions(RemoteConfigManager::Analytics_Session_Settings());
  }
  parameters.Callback();
}

}  // namespace quillet
