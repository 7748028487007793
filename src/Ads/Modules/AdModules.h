/*
 * Adapts the ad formats, and two extra start-up steps, to the module loader. FormatModule does the
 * shared work: the loader asks for the ids before the SDK starts and calls Initialize after it,
 * and both go through Load, which reuses record_ once it is there. A derived format class names
 * its format and group, and overrides SetUp.
 */
#pragma once

#include "Ads/Core/AdModulesManager.h"
#include "Ads/Core/AdSettings.h"
#include "foundation/trace/Trace.h"

namespace quillet {

// Loads a format's settings record, and has the facade build the units that it lists. Without the
// record the format has no units.
template <class Record>
class FormatModule : public AdModule {
 public:
  void GetAdUnitID(const AdModuleInitParametersPreInit& parameters) override {
    Load(parameters, [this, answer = parameters.Callback] {
      // Pointers into the record, not copies: a change that the receiver writes through them is
      // still there when Initialize hands the same record to SetUp.
      std::vector<AdConfig*> configs;
      for (AdConfig& config : record_->Configs()) configs.push_back(&config);
      answer(configs);
    });
  }

  void Initialize(const AdModuleInitParameters& parameters) override {
    // `parameters` is copied into the lambda, because the load may finish after this call has
    // returned.
    Load(parameters, [this, parameters] {
      SetUp(*parameters.ManagerInstance, record_);
      parameters.Callback();
    });
  }

 protected:
  FormatModule(AdFormat format, AdModuleType type)
      : AdModule(std::string(AdModulesContext::ModuleOf(format)), type) {}

  // Should have done its work by the time it returns, since the loader's callback runs right after
  // it.
  virtual void SetUp(AdManager& manager, std::shared_ptr<Record> record) = 0;

 private:
  void Load(const auto& parameters, Action then) {
    // With the record at hand, `then` runs before Load returns, so callers cannot count on a
    // delay.
    if (record_) return then();
    parameters.template LoadScriptable<Record>(
        Record::pathFromResources, [this, then](std::shared_ptr<Record> record) {
          if (!record) Trace::LogErrorFormat("Ads: {} is missing", Record::pathFromResources);
          // A missing record becomes an empty one, so the module still finishes, with no units,
          // and later calls do not try again.
          record_ = record ? record : std::make_shared<Record>();
          then();
        });
  }

  std::shared_ptr<Record> record_;
};

class AppOpenModule : public FormatModule<AdSettings_AppOpen> {
 public:
  // Fired in place and not cleared, unlike the signals of the interstitial and rewarded modules.
  static inline PerRun<Signal<>> OnAppOpenModuleFinished;
  AppOpenModule() : FormatModule(AdFormat::AppOpen, AdModuleType::AdFormat) {}

 private:
  void SetUp(AdManager& manager, std::shared_ptr<AdSettings_AppOpen> record) override;
};

class BannerModule : public FormatModule<AdSettings_Banner> {
 public:
  BannerModule() : FormatModule(AdFormat::Banner, AdModuleType::AdFormat) {}

 private:
  void SetUp(AdManager& manager, std::shared_ptr<AdSettings_Banner> record) override;
};

class InterstitialModule : public FormatModule<AdSettings_Interstitial> {
 public:
  static inline PerRun<Signal<>> OnInterstitialModuleFinished;  // fired once, then cleared
  InterstitialModule() : FormatModule(AdFormat::Interstitial, AdModuleType::AdFormat) {}

 private:
  void SetUp(AdManager& manager, std::shared_ptr<AdSettings_Interstitial> record) override;
};

class RewardedsModule : public FormatModule<AdSettings_Rewarded> {
 public:
  static inline PerRun<Signal<>> OnRewardedModuleFinished;  // fired once, then cleared
  // Belongs to the Extras1 group, while the other three formats are in AdFormat.
  RewardedsModule() : FormatModule(AdFormat::Rewarded, AdModuleType::Extras1) {}

 private:
  void SetUp(AdManager& manager, std::shared_ptr<AdSettings_Rewarded> record) override;
};

// Starts the time without ads. It must come before the start-up ad, whose mark it would clear.
class AdsCheckModule : public AdModule {
 public:
  AdsCheckModule() : AdModule("AdsCheck", AdModuleType::Extras1) {}
  void Initialize(const AdModuleInitParameters& parameters) override;
};

class InitialDynamicAdModule : public AdModule {
 public:
  InitialDynamicAdModule() : AdModule("InitialDynamicAdModule", AdModuleType::Extras1) {}
  void Initialize(const AdModuleInitParameters& parameters) override;
};

}  // namespace quillet
