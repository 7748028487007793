#pragma once

#include "Ads/Core/Ad_Video.h"

namespace quillet {

// A video that the player chooses to watch, for a reward.
class Ad_Video_Rewarded : public Ad_Video {
 public:
  AdHandler OnRewardedStartedLoading;
  AdHandler OnRewardedStoppedLoading;
  AdEarnedRewardHandler OnRewardedUserEarnedReward;
  AdInfoHandler& OnRewardedLoaded = OnLoaded;
  AdFailedToLoadHandler& OnRewardedFailedToLoad = OnFailedToLoad;
  AdFailedToShowHandler& OnRewardedFailedToShow = OnFailedToShow;
  AdInfoHandler& OnRewardedOpening = OnOpening;
  AdInfoHandler& OnRewardedPaidEvent = OnPaid;
  AdInfoHandler& OnRewardedClosed = OnClosed;
  AdInfoHandler& OnRewardedClicked = OnClicked;

  Ad_Video_Rewarded() : Ad_Video(AdFormat::Rewarded) {}

  void Initialize(const AdConfig& conf, GetNoAds_Handler getNoAds, Hop hop) override;
  // Without an ad it starts a load, and shows what that brings.
  bool Show() override;

 private:
  bool IsBlockedBy(NoAdsSettings reasons) const override;
  void LoadTheAd() override;
  void Handle(const AdReport& report, const AdInfo& info) override;
};

}  // namespace quillet
