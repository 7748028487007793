/*
 * Guards the loads of one ad unit and turns the SDK's reports into the unit's events. LoadAd runs
 * the checks and asks the SDK; the outcome comes back as a report to OnReport, which keeps what
 * belongs to this unit, then to Hear, which acts at once, and to Handle, which goes through the
 * hop if there is one. Initialize has to come first, as it stores the id and subscribes to the
 * reports, and FinishedInitializing must follow before a load can start.
 */
#include "Ads/Core/Ad_Video.h"

#include "Ads/Core/AdManager_Template.h"
#include "Ads/Core/AdModulesManager.h"
#include "foundation/device/DeviceContext.h"
#include "foundation/trace/Trace.h"
#include "platform/engine/Service.h"

namespace quillet {

using Kind = AdReport::Kind;

void Ad_Video::Initialize(const AdConfig& conf, GetNoAds_Handler getNoAds, Hop hop) {
  myConfig = conf;
  GetNoAds_Action = std::move(getNoAds);
  changeThreadAction = std::move(hop);
  Service<AdMediation>().onReport.Add(this, &Ad_Video::OnReport);
}

// The load waits for the queue, because the unit's module counts as started only by then.
void Ad_Video::FinishedInitializing() {
  firstInit = true;
  ChangeThread([this] {
    // Makes good an earlier LoadAd that was answered NotInitializedError.
    if (loadAfterInit) LoadAd();
  });
}

Ad_Type Ad_Video::GetAdType() const {
  // Indexed by the value of AdFormat, so the entries must keep that enum's order.
  constexpr Ad_Type kByFormat[] = {Ad_Type::Banner, Ad_Type::Interstitial, Ad_Type::Rewarded,
                                   Ad_Type::AppOpenAd};
  return kByFormat[static_cast<int>(format_)];
}

std::string Ad_Video::GetAdTypeString() const {
  return format_ == AdFormat::AppOpen ? "Ad" : EnumName(format_);
}

bool Ad_Video::Initialized() const {
  return firstInit && !ID().empty() && AdModulesManager::IsReady(format_);
}

bool Ad_Video::GetLoaded() const { return Service<AdMediation>().IsReady(ID()); }

bool Ad_Video::GetNoAds() const {
  return NoAdsDependant() && GetNoAds_Action && IsBlockedBy(GetNoAds_Action());
}

bool Ad_Video::IsBlockedBy(NoAdsSettings reasons) const {
  return reasons.ProfileNoAds || reasons.BlockedByVersion || reasons.BlockedByCMP;
}

LoadAdResponse Ad_Video::LoadAd(bool PlayAfterLoad) {
  const LoadAdResponse response = _LoadAd(PlayAfterLoad);
  if (response == LoadAdResponse::Started) OnLoadAttempt.Fire(*this, response);
  return response;
}

LoadAdResponse Ad_Video::_LoadAd(bool PlayAfterLoad) {
  // The first check that applies gives the answer. isLoaded() is false before initialization, so
  // an early call falls through to the later checks, and only one that has internet and is allowed
  // ads gets marked for a load after initialization.
  if (loading) return LoadAdResponse::Loading;
  if (isLoaded()) return LoadAdResponse::Loaded;
  if (!DeviceContext::HasInternet()) return LoadAdResponse::NoInternet;
  if (GetNoAds()) return LoadAdResponse::NoAds;
  if (!Initialized()) {
    loadAfterInit = true;
    return LoadAdResponse::NotInitializedError;
  }
  if (showing) return LoadAdResponse::Showing;

  playAfter_loaded = PlayAfterLoad;
  LoadTheAd();
  return LoadAdResponse::Started;
}

void Ad_Video::LoadTheAd() {
  // Set before the call, so that a report arriving during it clears the flag and is not
  // overwritten.
  loading = true;
  Service<AdMediation>().Load(format_, ID());
}

void Ad_Video::ShowFullScreen() {
  AdManager_Template::MinimizedForAd = true;
  Service<AdMediation>().Show(format_, ID(), myConfig.Placement);
}

void Ad_Video::OnReport(const AdReport& report) {
  if (report.format == format_ && report.unitId == ID()) Hear(report);
}

void Ad_Video::Hear(const AdReport& report) {
  const AdInfo info = report.info.value_or(AdInfo{});
  if (report.kind == Kind::kRevenuePaid) {
    SetAdInfo(report.info);
    if (format_ != AdFormat::Banner) OnShown_Unsafe.Fire(*this, info);
    OnPaidEvent_Unsafe.Fire(*this, info);
  }
  // Captured by value, because the report is a reference that may be gone when the queue runs
  // this.
  ChangeThread([this, report, info] { Handle(report, info); });

  if (report.kind != Kind::kLoaded && report.kind != Kind::kLoadFailed) return;
  loading = false;
  // Either outcome uses up the wish to play: after a failed load it is dropped, and a later plain
  // load does not show itself.
  if (std::exchange(playAfter_loaded, false) && report.kind == Kind::kLoaded) Show();
}

void Ad_Video::Handle(const AdReport& report, const AdInfo& info) {
  SetAdInfo(report.info);
  switch (report.kind) {
    case Kind::kLoaded:
      fristLoadTry = true;
      return OnLoaded.Fire(*this, info);
    case Kind::kLoadFailed:
      fristLoadTry = true;
      return OnFailedToLoad.Fire(*this, report.error);
    case Kind::kDisplayed:
      return OnOpening.Fire(*this, info);
    case Kind::kDisplayFailed:
      showing = false;
      return OnFailedToShow.Fire(*this, report.error, info);
    case Kind::kClicked:
      return OnClicked.Fire(*this, info);
    case Kind::kRevenuePaid:
      return OnPaid.Fire(*this, info);
    case Kind::kHidden:
      // Cleared before the event, since a listener that calls LoadAd could otherwise be answered
      // Showing.
      showing = false;
      return OnClosed.Fire(*this, info);
    default:
      return;  // of one format only
  }
}

void Ad_Video::ChangeThread(Action act) {
  if (!changeThreadAction) return act();
  const auto wrapper = [self = Ref(this), act](std::string stackTrace) {
    // The unit may be destroyed while the callback waits, or by `act` itself, hence the second
    // look below.
    if (!self) return;
    self->LastStackTrace = std::move(stackTrace);
    act();
    if (self) self->LastStackTrace.clear();
  };
  changeThreadAction(wrapper, "");
}

void Ad_Video::Breadcrumb(const std::string& doing) const { Trace::Report(doing + ": " + Alias()); }

void Ad_Video::SetMetadata(AdMetadata tag) {
  if (tag.Action == AdMetadataAction::Unknown) return;
  auto& slot = tag.Action == AdMetadataAction::Load ? loadMetadata : metadata;
  slot = std::move(tag);
}

void Ad_Video::SetAdInfo(const std::optional<AdInfo>& adInfo) {
  if (!adInfo) return;
  // Info may come for a show that nobody tagged; a placeholder tag gives it somewhere to live.
  if (!metadata) metadata = {.Source = "unknown", .Concept = "unknown", .Metadata = "unknown"};
  metadata->AdInfo = adInfo;
  if (!adInfo->NetworkName.empty()) lastMediation = adInfo->NetworkName;
}

}  // namespace quillet
