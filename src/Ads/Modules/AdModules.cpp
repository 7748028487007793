/*
 * Hands the start-up of each module over to the facade, and for three of the formats then signals
 * that the module is done. The facade's set-up call comes before the signal, so listeners run
 * after it has returned.
 */
#include "Ads/Modules/AdModules.h"

#include "Ads/AdManager.h"

namespace quillet {

void AppOpenModule::SetUp(AdManager& manager, std::shared_ptr<AdSettings_AppOpen> record) {
  manager.SetUp_AppOpen(std::move(record));
  OnAppOpenModuleFinished->Fire();
}

void BannerModule::SetUp(AdManager& manager, std::shared_ptr<AdSettings_Banner> record) {
  manager.SetUp_Banner(std::move(record));
}

void InterstitialModule::SetUp(AdManager& manager,
                               std::shared_ptr<AdSettings_Interstitial> record) {
  manager.SetUp_Interstitials(std::move(record));
  // The listeners are moved out before they run, so one that adds itself again lands in the fresh
  // signal and is not called in this round.
  std::exchange(*OnInterstitialModuleFinished, {}).Fire();
}

void RewardedsModule::SetUp(AdManager& manager, std::shared_ptr<AdSettings_Rewarded> record) {
  manager.SetUp_Rewardeds(std::move(record));
  std::exchange(*OnRewardedModuleFinished, {}).Fire();
}

void AdsCheckModule::Initialize(const AdModuleInitParameters& parameters) {
  parameters.ManagerInstance->SetUp_AdsCheck();
  parameters.Callback();
}

void InitialDynamicAdModule::Initialize(const AdModuleInitParameters& parameters) {
  // The facade gets the callback itself, so it decides when this module counts as finished.
  parameters.ManagerInstance->InitializeDynamicAd(parameters.Callback);
}

}  // namespace quillet
