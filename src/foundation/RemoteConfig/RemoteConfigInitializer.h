#pragma once

#include "foundation/Corvel/OstrelInitializer.h"

namespace quillet::RemoteConfig {

// The module that brings the remote settings. Whoever reads them at start-up depends on it.
struct RemoteConfigInitializer : Module<RemoteConfigInitializer> {
  static constexpr auto Name = "Remote Config";
  RemoteConfigInitializer()
      : Module({.ScriptingSymbol = "OST_RC",
                .Initialization = InitType::Initialize_SDK,
                .version = "7.6.1",
                .Dependencies = {"Firebase"}}) {}
  void Initialize(const OstrelInitParameters& parameters) override;
};

}  // namespace quillet::RemoteConfig
