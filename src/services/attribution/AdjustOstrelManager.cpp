/*
 * Decides whether attribution runs for this player and, if so, starts the SDK and feeds it. A
 * routine waits for region and consent, checks the country against the remote settings, sends the
 * consent and starts the SDK. From then on, listeners pass on consent updates and ad revenue, and
 * a component passes on pauses. The finished callback runs in either case, so that startup goes on
 * without attribution.
 */
#include "services/attribution/AdjustOstrelManager.h"

#include "Ads/AdsInternalAnalytics.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/ServiceEvents.h"
#include "foundation/time/TimeSystem.h"
#include "foundation/utils/Extensions.h"
#include "platform/engine/Log.h"
#include "platform/engine/Service.h"
#include "platform/engine/Strings.h"
#include "platform/engine/Unicode.h"
#include "platform/services/AdMediation.h"
#include "platform/services/Attribution.h"
#include "platform/services/SocialNetwork.h"
#include "services/attribution/AdjustRCSettings.h"
#include "services/consent/OstrelCMPManager.h"

namespace quillet::AdjustSdk::ostrelwrapper {
namespace {

using OstrelCMP::OstrelCMPManager;

constexpr double kPollSeconds = 0.05;
constexpr char kPartner[] = "google_dma";

// Prefers the country found by the IP lookup and falls back to the region's ISO code. The result
// is in upper case to match the list in IsWantedHere.
std::string PlayersCountry() {
  const RegionData& region = *TimeSystem::GetRegionData();
  const bool located = region.DataType() == RegionData::RegionDataType::IPAPI;
  return Unicode::ToUpper(located ? region.GetIpApiResponse()->countryCode : region.ISOCode());
}

}  // namespace

Routine AdjustOstrelManager::InitializeAdjust(Action spawnRuntimeComponent,
                                              Action finishedCallback) {
  // Both are needed below: the region to choose the country, the consent to send before the SDK
  // starts.
  while (!TimeSystem::GetRegionData() || !OstrelCMPManager::UniversalResponse()) {
    co_await RealSeconds(kPollSeconds);
  }
  if (IsWantedHere()) {
    _initAdjust();
    spawnRuntimeComponent();
    Service<Attribution>().EndFirstSessionDelay();
    // Registered after the start, since _initAdjust has already sent the first response itself.
    GEvent_CMP_UniversalUpdate::RegisterListener(
        [](const GEvent_CMP_UniversalUpdate& update) { SetAdjustPrivacy(update.Response); });
  }
  finishedCallback();
}

bool AdjustOstrelManager::IsWantedHere() {
  const std::string& countries = RemoteConfigManager::Adjust().avalaibleCountries;
  // Comes before the test for an empty country, so "all" includes players whose country is
  // unknown.
  if (countries == ALL_COUNTRIES_CODE) return true;
  const std::string country = PlayersCountry();
  if (countries == NONE_COUNTRIES_CODE || country.empty()) return false;
  // The setting may be in either case: "es,us" is split into "ES" and "US", and a player in "US"
  // is found.
  return Contains(Strings::Split(Unicode::ToUpper(countries), COUNTRY_STRING_SPLIT), country);
}

// The consent goes first, so that the SDK never runs without it.
void AdjustOstrelManager::_initAdjust() {
  SetAdjustPrivacy(OstrelCMPManager::UniversalResponse());
  const auto settings = Resources::Load<AdjustSettings>("AdjustSettings");
  Service<Attribution>().Start(settings ? settings->appToken : "",
                               {.socialAppId = Service<SocialNetwork>().AppId()});
  AdsInternalAnalytics::OnAdImpression->Add(
      [](const std::string&, const AdInfo& info) { TrackAdRevenue(info); });
}

bool AdjustOstrelManager::SetAdjustPrivacy(const CMP_UniversalResponse* response) {
  // An answer from an earlier run is not sent again but still returns true; false means that there
  // was no response.
  if (!response || !response->isNew) return response != nullptr;
  // One consent flag answers for both advertising options. The CCPA test below is separate, so a
  // response with both flags sends two messages.
  if (response->isEUUser) {
    const char* consent = response->hasConsent ? "1" : "0";
    Service<Attribution>().TrackThirdPartySharing(
        {.options = {{kPartner, "eea", "1"},
                     {kPartner, "ad_personalization", consent},
                     {kPartner, "ad_user_data", consent}}});
  }
  if (response->isCCPAUser) Service<Attribution>().TrackThirdPartySharing({response->hasConsent});
  return true;
}

void AdjustOstrelManager::TrackAdRevenue(const AdInfo& info) {
  Guarded([&] {
    // The amount is labelled as USD without conversion, so info.Revenue must be in dollars.
    Service<Attribution>().TrackAdRevenue({"applovin_max_sdk", info.Revenue, "USD",
                                           info.NetworkName, info.AdUnitIdentifier,
                                           info.Placement});
  });
}

void AdjustRuntime::OnPause(bool paused) { Service<Attribution>().SetPaused(paused); }

void AdjustInitializer::Initialize(const OstrelInitParameters& parameters) {
  // Copies the host instead of referring to parameters, because the routine can outlive this call.
  const Action spawn = [host = parameters.gameObject] { host->Add<AdjustRuntime>(); };
  StartTask(AdjustOstrelManager::InitializeAdjust(spawn, parameters.Callback));
}

}  // namespace quillet::AdjustSdk::ostrelwrapper
