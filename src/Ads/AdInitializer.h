/*
 * Describes three modules to the start-up system, with their scripting symbols and dependencies.
 * Only the first has work to do here: AttachAdModules registers the ad modules, and Initialize
 * creates the manager. The other two ask for no initialization and name the first as a dependency.
 */
#pragma once

#include "foundation/Corvel/OstrelInitializer.h"

namespace quillet {

struct AdInitializer : Module<AdInitializer> {
  static constexpr auto Name = "Ads";
  static constexpr auto version = "8.0.7";
  AdInitializer()
      : Module({.ScriptingSymbol = "OST_ADS",
                .isRequiredOstrel = true,
                .Initialization = InitType::Initialize_SDK,
                .version = version,
                .Dependencies = {"CMP"}}) {}

  // A start-up hook: registers the ad modules, and what waits for them.
  static void AttachAdModules();

  void Initialize(const OstrelInitParameters& parameters) override;
};

// Takes its version and dependency name from AdInitializer, so a change there carries over to this
// module.
struct AdMaxInitializer : Module<AdMaxInitializer> {
  static constexpr auto Name = "AdsMax";
  AdMaxInitializer()
      : Module({.ScriptingSymbol = "OST_ADS_MAX",
                .Initialization = InitType::NoInitialization,
                .version = AdInitializer::version,
                .Dependencies = {AdInitializer::Name}}) {}
};

struct AppMaximizedInitializer : Module<AppMaximizedInitializer> {
  static constexpr auto Name = "AppMaximizedAd";
  AppMaximizedInitializer()
      : Module({.ScriptingSymbol = "OST_APPMAX",
                .Initialization = InitType::NoInitialization,
                .Dependencies = {AdInitializer::Name, "Remote Config"}}) {}
};

}  // namespace quillet
