#pragma once

#include "foundation/Corvel/OstrelInitializer.h"

namespace quillet {

// Builds the translation table at start-up, and selects the player's language.
struct LocalizationInitializer : Module<LocalizationInitializer> {
  static constexpr auto Name = "Localization";
  LocalizationInitializer()
      : Module({.ScriptingSymbol = "OST_LOC",
                .isRequiredOstrel = true,
                .version = "2.1.1",
                .Dependencies = {"Remote Config", kDataLoadModule}}) {}
  void Initialize(const OstrelInitParameters& parameters) override;
};

}  // namespace quillet
