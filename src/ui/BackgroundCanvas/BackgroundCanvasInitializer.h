/*
 * Declares the start-up module for the background themes. It depends on the data load module, and
 * the themes are picked by the rank in the profile.
 */
#pragma once

#include "foundation/Corvel/OstrelInitializer.h"

namespace quillet {

// Loads the themes.
struct BackgroundCanvasInitializer : Module<BackgroundCanvasInitializer> {
  static constexpr auto Name = "Background Canvas";
  BackgroundCanvasInitializer()
      : Module({.ScriptingSymbol = "OST_BAC",
                .isRequiredOstrel = true,
                .Dependencies = {kDataLoadModule}}) {}
  void Initialize(const OstrelInitParameters& parameters) override;
};

}  // namespace quillet
