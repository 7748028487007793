/*
 * Declares each start-up module with its name, scripting symbol and dependencies, which the Module
 * base receives through the constructor. Dependencies refer to other modules by name, so a renamed
 * module has to be renamed there too.
 */
#pragma once

#include "foundation/Corvel/OstrelInitializer.h"

// The start-up modules of the level database, the level order and the accent table.
namespace quillet {

struct ScriptableBBDDInitializer : Module<ScriptableBBDDInitializer> {
  static constexpr auto Name = "ScriptableBBDD";
  ScriptableBBDDInitializer() : Module({.ScriptingSymbol = "OST_SBD", .isRequiredOstrel = true}) {}
  void Initialize(const OstrelInitParameters& parameters) override;
};

// Has no start-up work, as NoInitialization says, and so does not override Initialize.
struct ScriptableCheckerInitializer : Module<ScriptableCheckerInitializer> {
  static constexpr auto Name = "Scriptable Checker";
  ScriptableCheckerInitializer()
      : Module({.ScriptingSymbol = "OST_SCHK",
                .Initialization = InitType::NoInitialization,
                .Dependencies = {ScriptableBBDDInitializer::Name}}) {}
};

// Depends on the remote configuration because Initialize subscribes to its updates. That name is
// spelled out as a literal, so the compiler will not notice a mismatch.
struct ReorderDicInitializer : Module<ReorderDicInitializer> {
  static constexpr auto Name = "Level Reorder Dictionary";
  ReorderDicInitializer()
      : Module({.ScriptingSymbol = "OST_LRO",
                .isRequiredOstrel = true,
                .Dependencies = {"Remote Config"}}) {}
  void Initialize(const OstrelInitParameters& parameters) override;
};

struct AccentsDictionaryInitializer : Module<AccentsDictionaryInitializer> {
  static constexpr auto Name = "Accents Dictionary";
  AccentsDictionaryInitializer() : Module({.ScriptingSymbol = "OST_ACC"}) {}
  void Initialize(const OstrelInitParameters& parameters) override;
};

}  // namespace quillet
