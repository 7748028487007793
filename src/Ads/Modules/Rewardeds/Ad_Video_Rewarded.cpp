/*
 * Adds the reward, the loading events and a blocking rule of its own to the shared video flow.
 * Show asks the base class to load and play when no ad is there, and Handle lets the base class
 * deal with a report before it fires the rewarded events.
 */
#include "Ads/Modules/Rewardeds/Ad_Video_Rewarded.h"

#include "Ads/Core/AdMediationExtraManager.h"
#include "foundation/device/DeviceContext.h"
#include "foundation/trace/Trace.h"

namespace quillet {

void Ad_Video_Rewarded::Initialize(const AdConfig& conf, GetNoAds_Handler getNoAds, Hop hop) {
  Ad_Video::Initialize(conf, std::move(getNoAds), std::move(hop));
  // The unit counts as initialised only after the extras are done, so a bid can be in place by
  // then.
  AdMediationExtraManager::CallRewardedCreateExtras(*this, [this] { FinishedInitializing(); });
}

bool Ad_Video_Rewarded::IsBlockedBy(NoAdsSettings reasons) const {
  // Only these two reasons bar a rewarded video; others in the settings have no effect on it.
  return reasons.ProfileNoAds || reasons.BlockedByCMP;
}

void Ad_Video_Rewarded::LoadTheAd() {
  ChangeThread([this] { OnRewardedStartedLoading.Fire(*this); });
  Breadcrumb("Loading Rewarded");
  Ad_Video::LoadTheAd();
}

bool Ad_Video_Rewarded::Show() {
  if (!isLoaded()) {
    LoadAd(/*PlayAfterLoad=*/true);
    return false;
  }
  showing = true;
  OnShowAttempt.Fire(*this);
  Breadcrumb("Showing Rewarded");
  ShowFullScreen();
  return true;
}

void Ad_Video_Rewarded::Handle(const AdReport& report, const AdInfo& info) {
  using enum AdReport::Kind;
  if (report.kind == kDisplayFailed && !DeviceContext::HasInternet()) {
    Trace::LogError("Ads: Rewarded Failed To Show: " + report.error.Message);
  }
  Ad_Video::Handle(report, info);
  // Success and failure both end the loading.
  if (report.kind == kLoaded || report.kind == kLoadFailed) OnRewardedStoppedLoading.Fire(*this);
  if (report.kind == kRewarded) OnRewardedUserEarnedReward.Fire(*this, report.reward, info);
}

}  // namespace quillet
