#pragma once

#include "platform/engine/Resources.h"

namespace quillet {

// The settings record "ParticleManagerSettings".
struct ParticleManagerSettings {
  Template ParticlesSystemPrefab;  // holds the emitters

  QUILLET_RECORD(ParticleManagerSettings, (), ParticlesSystemPrefab);
};

}  // namespace quillet
