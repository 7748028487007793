#pragma once

#include "foundation/Corvel/OstrelInitializer.h"

namespace quillet {

// Builds the sound system and its store, at the player's volumes.
struct SoundSystemInitializer : Module<SoundSystemInitializer> {
  static constexpr auto Name = "SoundSystem";
  SoundSystemInitializer()
      : Module({.ScriptingSymbol = "OST_SND", .Dependencies = {kDataLoadModule}}) {}
  void Initialize(const OstrelInitParameters& parameters) override;
};

}  // namespace quillet
