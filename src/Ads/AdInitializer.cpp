/*
 * Wires the ads into start-up in two stages. AttachAdModules registers the ad modules and hooks
 * the preloaders, rewarded video and analytics to them. Initialize then creates the AdManager and
 * loads two settings assets one after the other, handing both to the manager.
 */
#include "Ads/AdInitializer.h"

#include "Ads/AdManager.h"
#include "Ads/AdsInternalAnalytics.h"
#include "Ads/Modules/AdModules.h"
#include "Ads/Modules/AdPreloaders.h"
#include "Ads/Modules/AmazonExtras/AmazonExtras.h"
#include "Ads/Modules/Interstitial/InterstitialPreloader.h"
#include "Ads/Modules/Rewardeds/SmartRewardedVideo.h"

namespace quillet {

namespace {

// The fold expression creates and registers the modules from left to right, in the order of the
// template arguments.
template <class... Modules>
void Attach() {
  (AdModulesManager::AttachInitialization(std::make_shared<Modules>()), ...);
}

}  // namespace

void AdInitializer::AttachAdModules() {
  Attach<AmazonExtrasModule, AmazonExtrasBannerModule, AmazonExtrasInterstitialModule,
         AmazonExtrasRewardedModule>();
  Attach<AppOpenModule, BannerModule, InterstitialModule, RewardedsModule>();
  Attach<AdsCheckModule, InitialDynamicAdModule>();

  // The preloaders are added as listeners, so preloading begins when the module's event fires, not
  // during this call.
  InterstitialModule::OnInterstitialModuleFinished->Add(InterstitialPreloader::InitializePreload);
  InterstitialModule::OnInterstitialModuleFinished->Add(
      InterstitialHiTierPreloader::InitializePreload);
  AppOpenModule::OnAppOpenModuleFinished->Add(AppOpenPreloader::InitializePreload);
  SmartRewardedVideo::AttachToModule();
  AdsInternalAnalytics::AttachToInit();
}

void AdInitializer::Initialize(const OstrelInitParameters& parameters) {
  const Ref<AdManager> manager = parameters.gameObject->Add<AdManager>();
  // Captures by value, because the loader may call back after Initialize has returned.
  const auto withSettings = [manager, parameters](std::shared_ptr<AdSettings> settings) {
    parameters.ScriptableObjectLoaderHelper<AdModulesSettings>(
        AdModulesManager::prefsPathFromResources,
        [manager, settings, ready = parameters.Callback](auto modules) {
          manager->Initialize(settings, modules, ready);
        });
  };
  parameters.ScriptableObjectLoaderHelper<AdSettings>(AdManager::prefsPathFromResources,
                                                      withSettings);
}

}  // namespace quillet
