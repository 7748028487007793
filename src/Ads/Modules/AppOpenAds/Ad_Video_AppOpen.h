#pragma once

#include "Ads/Core/Ad_Video.h"

namespace quillet {

// A full-screen ad for the start of the app, or for a return to it.
class Ad_Video_AppOpen : public Ad_Video {
 public:
  AdInfoHandler& OnAppOpenClosed = OnClosed;
  AdFailedToShowHandler& OnAppOpenFailedToOpen = OnFailedToShow;
  AdInfoHandler& OnAppOpenOpening = OnOpening;
  AdInfoHandler& OnAppOpenClickedEvent = OnClicked;
  AdInfoHandler& OnAppOpenPaidEvent = OnPaid;
  AdInfoHandler& OnAppOpenLoaded = OnLoaded;
  AdFailedToLoadHandler& OnAppOpenFailedToLoad = OnFailedToLoad;

  Ad_Video_AppOpen() : Ad_Video(AdFormat::AppOpen) {}

  void Initialize(const AdConfig& conf, GetNoAds_Handler getNoAds, Hop hop) override;
  // Without an ad it starts no load, but shows what the one in progress brings.
  bool Show() override;

 private:
  void LoadTheAd() override;
  void Hear(const AdReport& report) override;

  bool playAfterloadLocal = false;
};

}  // namespace quillet
