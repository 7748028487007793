/*
 * Starts the social network's SDK, then reports activations, ad impressions and reached levels to
 * it. OnStart makes the first activation, directly or when Init calls back, and sets firstInit;
 * from then on each resume activates the app again. The two log methods send nothing while the SDK
 * is not initialized.
 */
#include "services/attribution/FB_Controller.h"

#include <fmt/core.h>

#include "Ads/AdsInternalAnalytics.h"
#include "platform/engine/Log.h"
#include "platform/engine/Service.h"
#include "platform/services/AdMediation.h"
#include "platform/services/SocialNetwork.h"

namespace quillet {
namespace {

SocialNetwork& Sdk() { return Service<SocialNetwork>(); }

}  // namespace

void FB_Controller::OnStart() {
  if (Sdk().IsInitialized()) return ActivateFirst();
  Sdk().Init([] {
    ActivateFirst();
    AdsInternalAnalytics::OnAdImpression->Add(&LogAdImpression);
  });
}

void FB_Controller::ActivateFirst() {
  Sdk().ActivateApp();
  // Opens the way for OnPause, which until then leaves the activation to OnStart.
  firstInit = true;
}

void FB_Controller::OnPause(bool paused) {
  if (paused || !firstInit) return;
  if (Sdk().IsInitialized()) return Sdk().ActivateApp();
  // The SDK may not be initialized on resume, so activation waits for Init to call back.
  Sdk().Init([] { Sdk().ActivateApp(); });
}

void FB_Controller::LogAdImpression(const std::string& /*id*/, const AdInfo& info) {
  if (!Sdk().IsInitialized()) return;
  // The revenue goes out twice, as the event's value and among its parameters.
  const float revenue = static_cast<float>(info.Revenue);
  const Json parameters = Json::Object({{"EVENT_PARAM_AD_TYPE", info.Format},
                                        {"ad_platform", "MAX"},
                                        {"ad_source", info.NetworkName},
                                        {"placement", info.Placement},
                                        {"EVENT_PARAM_VALUE_TO_SUM", revenue},
                                        {"EVENT_PARAM_CURRENCY", "USD"}});
  Guarded([&] { Sdk().LogAppEvent("AdImpression", revenue, parameters); });
}

void FB_Controller::LogAchieveLevelEvent(float level) {
  if (!Sdk().IsInitialized()) return;
  // The level is both the event's value and, as text, a parameter.
  Sdk().LogAppEvent("fb_mobile_level_achieved", level,
                    Json::Object({{"fb_level", fmt::format("{}", level)}}));
}

}  // namespace quillet
