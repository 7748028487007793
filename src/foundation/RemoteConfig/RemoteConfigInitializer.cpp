/*
 * Adds the settings manager to the game object, then starts it once the GameBehaviour resource has
 * been asked for, since that resource holds the app's version code.
 */
#include "foundation/RemoteConfig/RemoteConfigInitializer.h"

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "game/GameFlow/GameBehaviour.h"
#include "platform/engine/Node.h"

namespace quillet::RemoteConfig {

void RemoteConfigInitializer::Initialize(const OstrelInitParameters& parameters) {
  const Ref manager = parameters.gameObject->Add<RemoteConfigManager>();
  parameters.ScriptableObjectLoaderHelper<GameBehaviour>(
      GameBehaviour::kResourceName, [manager, parameters](const auto& behaviour) {
        // Without the resource the version is 0, which counts as older than a remote version of 1.
        manager->Initialize(behaviour ? behaviour->VersionCode : 0, parameters);
      });
}

}  // namespace quillet::RemoteConfig
