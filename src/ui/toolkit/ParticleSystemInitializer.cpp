/*
 * Loads the particle settings, builds their template in the persistent scene and passes the
 * settings to each emitter inside it. A missing record or template only skips the building.
 */
#include "ui/toolkit/ParticleSystemInitializer.h"

#include "platform/engine/Scenes.h"
#include "ui/toolkit/ParticleManager.h"
#include "ui/toolkit/ParticleManagerSettings.h"

namespace quillet {

void ParticleSystemInitializer::Initialize(const OstrelInitParameters& parameters) {
  parameters.ScriptableObjectLoaderHelper<ParticleManagerSettings>(
      ParticleManager::prefsPathFromResources, [ready = parameters.Callback](auto settings) {
        if (settings && settings->ParticlesSystemPrefab) {
          Node& root = Instantiate(settings->ParticlesSystemPrefab, Scenes::Persistent());
          for (ParticleManager* emitter : root.GetAllInChildren<ParticleManager>()) {
            emitter->Initialize(settings);
          }
        }
        // Outside the check, so that whoever waits for this module goes on even when no emitters
        // were built.
        ready();
      });
}

}  // namespace quillet
