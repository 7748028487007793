/*
 * Starts the preloaders of three formats. Each constructor does the whole start: it looks up its
 * units by alias, hooks them and asks for the first load, and from then on the base class reacts
 * to their events. InitializePreload takes the remote settings and keeps the hi-tier or app-open
 * preloader for the run.
 */
#include "Ads/Modules/AdPreloaders.h"

#include "Ads/AdManager.h"
#include "Ads/AppMaximizedRC.h"
#include "Ads/Modules/AppOpenAds/Ad_Video_AppOpen.h"
#include "Ads/Modules/Interstitial/Ad_Video_Interstitial.h"
#include "Ads/Modules/Rewardeds/Ad_Video_Rewarded.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"

namespace quillet {

void InterstitialHiTierPreloader::InitializePreload() {
  KeepForTheRun(std::make_unique<InterstitialHiTierPreloader>(
      AdManager::adsRCSettings().HiTierInterstitialsPreloads(),
      Aliases{AdManager::HITIER_INTERSTITIAL_adsCheck}));
}

InterstitialHiTierPreloader::InterstitialHiTierPreloader(const PreloadRCSettings& settings,
                                                         const Aliases& aliases)
    : AdPreloaderBase(Ad_Type::Interstitial, settings, aliases) {
  for (const std::string& alias : aliases) {
    Ad_Video* unit = AdManager::GetInterstitial(alias);
    if (!settings.preload) {
      // `unit` may be null here, as Log drops a message that has no unit.
      Log(unit, "Preloading a HiTier Interstitial is disabled");
    } else if (!AdManager::adsRCSettings().InterstitialHiTierActive) {
      Log(unit, "Loading a HiTier Interstitial is disabled");
      break;
    } else if (Hook(unit) && !unit->isLoaded()) {
      // Hook comes first in the condition: it rules out a null unit, and an ad that is already
      // loaded still needs its close heard, which brings on the next load.
      Load(*unit);
    }
  }
}

void InterstitialHiTierPreloader::LogLoaded(Ad_Video& unit) {
  Log(&unit, "Instance " + unit.Alias() + " Loaded!\n" + unit.ID());
}

void AppOpenPreloader::InitializePreload() {
  if (!RemoteConfigManager::AppMaximizedAd().IsAppMaximizedAppOpen()) return;
  KeepForTheRun(std::make_unique<AppOpenPreloader>(AdManager::adsRCSettings().AppOpenPreloads(),
                                                   Aliases{AdManager::INIT_APPOPEN_UNIT_ID}));
}

AppOpenPreloader::AppOpenPreloader(const PreloadRCSettings& settings, const Aliases& aliases)
    : AdPreloaderBase(Ad_Type::AppOpenAd, settings, aliases) {
  if (!settings.preload) return;
  for (const std::string& alias : aliases) {
    // There is no isLoaded() check, because LoadAd answers Loaded for such a unit and `loading`
    // stays false.
    if (Ad_Video* unit = AdManager::GetAppOpen(alias); Hook(unit)) Load(*unit);
  }
}

RewardedPreloader::RewardedPreloader(const PreloadRCSettings& settings, const Aliases& aliases)
    : AdPreloaderBase(Ad_Type::Rewarded, settings, aliases) {
  if (!settings.preload) return;
  for (const std::string& alias : aliases) {
    // Asks the unit directly, so the preloader's `loading` stays false during this load; the loads
    // after a close or failure go through the gates.
    if (Ad_Video* unit = AdManager::GetRewarded(alias); Hook(unit)) unit->LoadAd();
  }
}

}  // namespace quillet
