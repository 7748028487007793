#pragma once

#include <atomic>

#include "Ads/Core/Ad_Video.h"

namespace quillet {

// A full-screen ad between two scenes. Each show ends in exactly one close or failure, because a
// return to the app counts as the close when the SDK has not reported one.
class Ad_Video_Interstitial : public Ad_Video {
 public:
  AdInfoHandler& OnInterstitialLoaded = OnLoaded;
  AdFailedToLoadHandler& OnInterstitialFailedToLoad = OnFailedToLoad;
  AdFailedToShowHandler& OnInterstitialFailedToShow = OnFailedToShow;
  AdInfoHandler& OnInterstitialClosed = OnClosed;
  AdInfoHandler& OnInterstitialOpening = OnOpening;
  AdInfoHandler& OnInterstitialPaidEvent = OnPaid;
  AdInfoHandler& OnInterstitialClickedEvent = OnClicked;

  Ad_Video_Interstitial() : Ad_Video(AdFormat::Interstitial) {}

  void Initialize(const AdConfig& conf, GetNoAds_Handler getNoAds, Hop hop) override;
  // Without an ad it starts a load, and does not show what that brings.
  bool Show() override;

 private:
  void LoadTheAd() override;
  void Hear(const AdReport& report) override;
  void AppUnpaused();

  // The SDK's own close may come on its thread while a return to the app closes on the main one.
  std::atomic<bool> closed_event_launched = false;
};

}  // namespace quillet
