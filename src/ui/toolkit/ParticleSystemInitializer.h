#pragma once

#include "foundation/Corvel/OstrelInitializer.h"

namespace quillet {

// Builds the emitters of flying coins.
struct ParticleSystemInitializer : Module<ParticleSystemInitializer> {
  static constexpr auto Name = "Particles";
  ParticleSystemInitializer() : Module({.ScriptingSymbol = "OST_PAR", .isRequiredOstrel = true}) {}
  void Initialize(const OstrelInitParameters& parameters) override;
};

}  // namespace quillet
