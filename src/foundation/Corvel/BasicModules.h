#pragma once

#include "foundation/Corvel/OstrelInitializer.h"

namespace quillet {

// Modules that are only names for others to depend on.
struct BasicToolsInitializer : Module<BasicToolsInitializer> {
  static constexpr auto Name = "Basic Tools";
  BasicToolsInitializer()
      : Module({.ScriptingSymbol = "OSTREL", .Initialization = InitType::NoInitialization}) {}
};

struct BasicSceneesInitializer : Module<BasicSceneesInitializer> {
  static constexpr auto Name = "Basic Scenes";
  BasicSceneesInitializer()
      : Module({.ScriptingSymbol = "OST_BS",
                .Initialization = InitType::NoInitialization,
                .Dependencies = {kDataLoadModule, kStartGameModule}}) {}
};

// A sample to copy from. It never takes part in a run.
struct OstrelTest : Module<OstrelTest> {
  static constexpr auto Name = "Ostrel Test";
  OstrelTest()
      : Module({.ScriptingSymbol = "OST_TEST",
                .isRequiredOstrel = true,
                .version = "1.0",
                .Dependencies = {"Localization", "PopUps"}}) {}
  static void AttachToInitialization() {}
};

}  // namespace quillet
