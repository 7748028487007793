#pragma once

#include "Ads/Core/AdPreloaderBase.h"

namespace quillet {

// Keeps the hi-tier interstitial loaded, while the remote settings have it switched on.
class InterstitialHiTierPreloader : public AdPreloaderBase {
 public:
  static void InitializePreload();
  InterstitialHiTierPreloader(const PreloadRCSettings& settings, const Aliases& aliases);

 private:
  void LogLoaded(Ad_Video& unit) override;
};

// Keeps the app-open ad loaded, if that is the ad for a return to the app.
class AppOpenPreloader : public AdPreloaderBase {
 public:
  static void InitializePreload();
  AppOpenPreloader(const PreloadRCSettings& settings, const Aliases& aliases);
};

// For rewarded units that SmartRewardedVideo does not look after. Its first load skips the gates.
class RewardedPreloader : public AdPreloaderBase {
 public:
  RewardedPreloader(const PreloadRCSettings& settings, const Aliases& aliases);

 private:
  void LogLoaded(Ad_Video&) override {}
};

}  // namespace quillet
