/*
 * Creates a banner in the mediation once, then shows and hides it on demand. LoadTheAd and a first
 * Show both lead to CreateBanner, which lets the create extras finish before it turns to the SDK.
 * Three flags mark the stages: createCalled once creation is asked for, bannerCreated once the SDK
 * has been told, and fristLoad after the first load report.
 */
#include "Ads/Modules/Banner/Ad_Banner.h"

#include "Ads/Core/AdMediationExtraManager.h"
#include "foundation/trace/Trace.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Service.h"

namespace quillet {

namespace {

constexpr float kNarrowWidth = 320;

}  // namespace

void Ad_Banner::Initialize(const AdConfig& conf, GetNoAds_Handler getNoAds, Hop hop) {
  Ad_Video::Initialize(conf, std::move(getNoAds), std::move(hop));
  FinishedInitializing();
}

void Ad_Banner::Initialize(const AdConfig_Banner& conf, GetNoAds_Handler getNoAds, Hop hop) {
  // Stored before the base class is initialised, since CreateBanner passes it to the SDK.
  BannerPosition = conf.BannerPosition;
  Trace::Report("Setting Background for Banner: " + conf.Alias);
  Service<AdMediation>().SetBannerBackgroundColor(conf.Real_AdUnitID(), conf.BannerBackColor);
  Initialize(static_cast<const AdConfig&>(conf), std::move(getNoAds), std::move(hop));
}

float Ad_Banner::Banner_Width() const {
  // A centred banner takes the whole screen width; at any other position it counts as 320 wide.
  const bool spans =
      BannerPosition == AdViewPosition::TopCenter || BannerPosition == AdViewPosition::BottomCenter;
  return spans ? Screen::Width() : kNarrowWidth;
}

void Ad_Banner::CreateBanner(Action act) {
  // Set before the extras are asked, so a second call while their answers are pending cannot
  // create the banner twice.
  if (std::exchange(createCalled, true)) return;
  AdMediationExtraManager::CallBannerCreateExtras(*this, [this, act] {
    loading = true;
    Breadcrumb("Create Banner");
    Service<AdMediation>().CreateBanner(ID(), BannerPosition);
    Service<AdMediation>().SetBannerPlacement(ID(), GetAdConfig().Placement);
    bannerCreated = true;
    if (act) act();
    OnBannerCreated->Fire(*this);
  });
}

bool Ad_Banner::Show() {
  if (GetNoAds() || _Banner_Shown) return false;
  if (!bannerCreated) {
    CreateBanner([this] { ShowCreated(); });
    OnLoadAttempt.Fire(*this, LoadAdResponse::Started);
  } else if (fristLoad) {
    ShowCreated();
  } else {
    Trace::LogWarning(
        "Ads: Se pidió mostrar el banner sin que haya uno. ¿Se llamó a CreateBanner? Abortando.");
  }
  // True only if the banner was shown within this call. When the extras answer later, this returns
  // false and ShowCreated follows from the callback.
  return _Banner_Shown;
}

void Ad_Banner::ShowCreated() {
  Breadcrumb("Showing Banner");
  Service<AdMediation>().ShowBanner(ID());
  _Banner_Shown = true;
  OnBannerShowCalled.Fire(*this);
}

void Ad_Banner::Hide() {
  if (!_Banner_Shown || !fristLoad) return;
  Breadcrumb("Hide Baner");
  Service<AdMediation>().HideBanner(ID());
  _Banner_Shown = false;
  OnBannerHideCalled.Fire(*this);
}

// It counts as loaded at once, or a show that was to follow the load would be refused.
void Ad_Banner::Hear(const AdReport& report) {
  // Once true it stays true, so a later failed load does not make GetLoaded() false.
  fristLoad |= report.kind == AdReport::Kind::kLoaded;
  Ad_Video::Hear(report);
}

void Ad_Banner::Handle(const AdReport& report, const AdInfo& info) {
  Ad_Video::Handle(report, info);
  if (report.kind == AdReport::Kind::kExpanded) OnBannerExpanded.Fire(*this, info);
  if (report.kind == AdReport::Kind::kCollapsed) OnBannerCollapse.Fire(*this, info);
}

}  // namespace quillet
