/*
 * Shows an app-open ad, or remembers a show that came too early. Show sets playAfterloadLocal
 * while nothing is loaded, and Hear clears it on the next load report, so one early request shows
 * at most one ad.
 */
#include "Ads/Modules/AppOpenAds/Ad_Video_AppOpen.h"

namespace quillet {

void Ad_Video_AppOpen::Initialize(const AdConfig& conf, GetNoAds_Handler getNoAds, Hop hop) {
  Ad_Video::Initialize(conf, std::move(getNoAds), std::move(hop));
  FinishedInitializing();
}

void Ad_Video_AppOpen::LoadTheAd() {
  // A show asked for before this load began does not carry over to it.
  playAfterloadLocal = false;
  Ad_Video::LoadTheAd();
}

bool Ad_Video_AppOpen::Show() {
  playAfterloadLocal = !GetLoaded();
  if (playAfterloadLocal) return false;
  OnShowAttempt.Fire(*this);
  ShowFullScreen();
  return true;
}

void Ad_Video_AppOpen::Hear(const AdReport& report) {
  Ad_Video::Hear(report);
  if (report.kind != AdReport::Kind::kLoaded) return;
  if (std::exchange(playAfterloadLocal, false) && GetLoaded()) ShowFullScreen();
}

}  // namespace quillet
