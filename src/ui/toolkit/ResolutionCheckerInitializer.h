#pragma once

#include "foundation/Corvel/OstrelInitializer.h"

namespace quillet {

// Tells the screen watcher how the game may turn.
struct ResolutionCheckerInitializer : Module<ResolutionCheckerInitializer> {
  static constexpr auto Name = "ResolutionChecker";
  ResolutionCheckerInitializer()
      : Module({.ScriptingSymbol = "OST_RCH", .Dependencies = {kDataLoadModule}}) {}
  void Initialize(const OstrelInitParameters& parameters) override;
};

}  // namespace quillet
