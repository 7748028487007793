#pragma once

#include "foundation/Corvel/OstrelInitializer.h"

namespace quillet {

// The place of a debug console among the modules. The game ships none.
struct DebugConsoleInitialize : Module<DebugConsoleInitialize> {
  static constexpr auto Name = "Debug Console";
  DebugConsoleInitialize() : Module({.ScriptingSymbol = "OST_SRD", .version = "2.3.1"}) {}
};

// What the game would add to such a console's bug reports.
struct DebugConsoleExtraReport {
  using Section = std::vector<std::string>;  // a kind, a title and a body

  static void Initialize() {}
  static std::vector<Section> extractExtras();
};

}  // namespace quillet
