/*
 * Runs full-screen interstitials and supplies the close itself when the player returns to the app
 * before the SDK has reported one. Show clears closed_event_launched, and Hear lets only the first
 * hidden report after that through, whether it comes from the SDK or from AppUnpaused.
 */
#include "Ads/Modules/Interstitial/Ad_Video_Interstitial.h"

#include "Ads/Core/AdManager_Template.h"
#include "Ads/Core/AdMediationExtraManager.h"

namespace quillet {

void Ad_Video_Interstitial::Initialize(const AdConfig& conf, GetNoAds_Handler getNoAds, Hop hop) {
  Ad_Video::Initialize(conf, std::move(getNoAds), std::move(hop));
  if (ID().empty()) return;
  AdManager_Template::OnAppUnpaused->Add(this, &Ad_Video_Interstitial::AppUnpaused);
  AdMediationExtraManager::CallInterstitialCreateExtras(*this, [this] { FinishedInitializing(); });
}

void Ad_Video_Interstitial::LoadTheAd() {
  Breadcrumb("Loading Interstitial");
  Ad_Video::LoadTheAd();
}

bool Ad_Video_Interstitial::Show() {
  if (GetNoAds()) return false;
  if (!isLoaded()) {
    LoadAd();
    return false;
  }
  // Cleared before ShowFullScreen, or a quick close of this show could be dropped as a repeat of
  // the last one.
  closed_event_launched = false;
  showing = true;
  OnShowAttempt.Fire(*this);
  Breadcrumb("Showing Interstitial");
  ShowFullScreen();
  return true;
}

void Ad_Video_Interstitial::Hear(const AdReport& report) {
  // The exchange tests and sets in one step, so two closes on two threads cannot both pass.
  if (report.kind == AdReport::Kind::kHidden && closed_event_launched.exchange(true)) return;
  Ad_Video::Hear(report);
}

void Ad_Video_Interstitial::AppUnpaused() {
  if (!showing) return;
  const AdInfo info{.AdUnitIdentifier = ID(),
                    .Format = "Interstitial",
                    .NetworkName = "AppLovinMax",
                    .NetworkPlacement = "Interstitial_" + ID(),
                    .Revenue = -1};
  Hear({.kind = AdReport::Kind::kHidden, .format = Format(), .unitId = ID(), .info = info});
}

}  // namespace quillet
