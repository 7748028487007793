#pragma once

#include "foundation/Corvel/OstrelInitializer.h"

namespace quillet {

// Plays the splash as the remote settings say. The game starts only once it is over.
struct OstrelSplashInitializer : Module<OstrelSplashInitializer> {
  static constexpr auto Name = "Ostrel Splash";
  OstrelSplashInitializer()
      : Module({.ScriptingSymbol = "OST_SPLASH",
                .isRequiredOstrel = true,
                .Dependencies = {"Remote Config", "Localization"}}) {}

  void Initialize(const OstrelInitParameters& parameters) override {
    LoadOstrelSplash(parameters.Callback);
  }
  static void LoadOstrelSplash(Action callback);
};

}  // namespace quillet
