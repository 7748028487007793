#pragma once

#include "Ads/Core/AdModule.h"

namespace quillet {

// Header bidding. Before a unit's first load a partner is asked for a bid, and its answer goes to
// the mediation's auction. A unit without a slot, or a partner that is not set up, just has no bid.

// Sets the partner's SDK up.
class AmazonExtrasModule : public AdModule {
 public:
  AmazonExtrasModule() : AdModule("Amazon Mediation Extra Core", AdModuleType::MediationExtra, 1) {}
  void Initialize(const AdModuleInitParameters& parameters) override;
};

class AmazonExtrasBannerModule : public AdModule {
 public:
  AmazonExtrasBannerModule()
      : AdModule("Amazon Mediation Extra Banner", AdModuleType::MediationExtra) {}
  void Initialize(const AdModuleInitParameters& parameters) override;
};

class AmazonExtrasInterstitialModule : public AdModule {
 public:
  AmazonExtrasInterstitialModule()
      : AdModule("Amazon Mediation Extra Interstitial", AdModuleType::MediationExtra) {}
  void Initialize(const AdModuleInitParameters& parameters) override;
};

class AmazonExtrasRewardedModule : public AdModule {
 public:
  AmazonExtrasRewardedModule()
      : AdModule("Amazon Mediation Extra Rewarded", AdModuleType::MediationExtra) {}
  void Initialize(const AdModuleInitParameters& parameters) override;
};

}  // namespace quillet
