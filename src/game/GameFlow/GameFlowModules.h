#pragma once

#include "foundation/Corvel/OstrelInitializer.h"

// The three steps in which the module loader starts the game flow.
namespace quillet {

// Makes the game flow, which reads the saved level and the profile.
struct GameFlowInitializer_ProfileLoad : Module<GameFlowInitializer_ProfileLoad> {
  static constexpr auto Name = kDataLoadModule;
  GameFlowInitializer_ProfileLoad()
      : Module({.ScriptingSymbol = "OST_GF",
                .isRequiredOstrel = true,
                .Dependencies = {"CurrencySystem"}}) {}
  void Initialize(const OstrelInitParameters& parameters) override;
};

// Brings a profile of an older version up to date.
struct GameFlowInitializer_CheckAdaptation : Module<GameFlowInitializer_CheckAdaptation> {
  static constexpr auto Name = "GameFlow: Profile Adaptation";
  GameFlowInitializer_CheckAdaptation()
      : Module({.ScriptingSymbol = "OST_ADP",
                .isRequiredOstrel = true,
                .Dependencies = {kDataLoadModule, "Localization"}}) {}
  void Initialize(const OstrelInitParameters& parameters) override;
};

// Leaves the splash for a level.
struct GameFlowInitializer_StartGame : Module<GameFlowInitializer_StartGame> {
  static constexpr auto Name = kStartGameModule;
  GameFlowInitializer_StartGame()
      : Module({.ScriptingSymbol = "OST_GF",
                .Initialization = InitType::Initialize_SDK,
                .Dependencies = {"Requireds", "Notifications"}}) {}
  void Initialize(const OstrelInitParameters& parameters) override;
};

}  // namespace quillet
