#pragma once

#include "Ads/Core/AdSettings.h"
#include "Ads/Core/Ad_Video.h"
#include "platform/engine/PerRun.h"

namespace quillet {

// A strip at the edge of the screen. It is created in the SDK once, loads by itself from then on,
// and is shown and hidden any number of times.
class Ad_Banner : public Ad_Video {
 public:
  static inline PerRun<Signal<Ad_Banner&>> OnBannerCreated;

  AdInfoHandler OnBannerCollapse;
  AdInfoHandler OnBannerExpanded;
  AdHandler OnBannerHideCalled;
  AdHandler OnBannerShowCalled;
  AdInfoHandler& OnBannerLoaded = OnLoaded;
  AdFailedToLoadHandler& OnBannerFailedToLoaded = OnFailedToLoad;
  AdInfoHandler& OnBannerPaidEvent = OnPaid;
  AdInfoHandler& OnBannerClickedEvent = OnClicked;

  Ad_Banner() : Ad_Video(AdFormat::Banner) {}

  void Initialize(const AdConfig& conf, GetNoAds_Handler getNoAds, Hop hop) override;
  void Initialize(const AdConfig_Banner& conf, GetNoAds_Handler getNoAds, Hop hop);

  bool Show() override;
  void Hide();  // does nothing before the first load
  bool Shown() const { return _Banner_Shown; }
  bool IsBeingCreated() const { return createCalled && !bannerCreated; }
  float Banner_Width() const;

 private:
  bool GetLoaded() const override { return fristLoad; }
  void LoadTheAd() override { CreateBanner(nullptr); }
  void Hear(const AdReport& report) override;
  void Handle(const AdReport& report, const AdInfo& info) override;
  void CreateBanner(Action act);
  void ShowCreated();

  AdViewPosition BannerPosition = AdViewPosition::BottomCenter;
  bool _Banner_Shown = false;
  bool createCalled = false;
  bool bannerCreated = false;
  bool fristLoad = false;
};

}  // namespace quillet
