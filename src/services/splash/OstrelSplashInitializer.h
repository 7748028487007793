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

  // The splash waits for its modules, but its film need not: it is read and its first frame
  // decoded while they start, and let go if the remote settings turn the splash off.
  static void OpenFilmAhead();
};

}  // namespace quillet
