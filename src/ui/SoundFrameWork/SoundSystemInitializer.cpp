/*
 * Puts the store and the sound system on one persistent node, loads the settings of each, and
 * calls back when both have arrived. Nothing is built without a GameFlow instance.
 */
#include "ui/SoundFrameWork/SoundSystemInitializer.h"

#include "foundation/persistence/Profile.h"
#include "game/GameFlow/GameFlow.h"
#include "ui/SoundFrameWork/SoundStore.h"
#include "ui/SoundFrameWork/SoundSystem.h"

namespace quillet {

void SoundSystemInitializer::Initialize(const OstrelInitParameters& parameters) {
  if (GameFlow::isInstanceNull()) return;
  Node& node = Scenes::Persistent().AddChild("_SoundSystem");
  const Ref store = node.Add<SoundStore>();
  const Ref system = node.Add<SoundSystem>();
  // The count is shared because each loader callback holds its own copy of this lambda. It falls
  // from 2 to 1 to 0 in whichever order the settings arrive, so ready runs once.
  const auto arrived = [awaited = std::make_shared<int>(2), ready = parameters.Callback] {
    if (--*awaited == 0) ready();
  };
  const auto startSystem = [=](auto settings) {
    // The store may still await its settings here; until then it is merely empty. The profile's
    // volumes come after this call, which overwrites the master volumes.
    system->Initialize(settings, store);
    if (const Profile* profile = Profile::instance()) {
      system->InitializeVolumes(profile->Settings.MasterSoundVolume(),
                                profile->Settings.MasterMusicVolume());
    }
    arrived();
  };
  const auto startStore = [=](auto settings) {
    store->Initialize(settings);
    arrived();
  };
  parameters.ScriptableObjectLoaderHelper<SoundSettings>(SoundSystem::prefsPathFromResources,
                                                         startSystem);
  parameters.ScriptableObjectLoaderHelper<SoundStoreSettings>(SoundStore::prefsPathFromResources,
                                                              startStore);
}

}  // namespace quillet
