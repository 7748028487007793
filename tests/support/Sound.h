#pragma once

#include "platform/engine/Resources.h"
#include "platform/engine/Scenes.h"
#include "ui/SoundFrameWork/SoundSettings.h"
#include "ui/SoundFrameWork/SoundStore.h"
#include "ui/SoundFrameWork/SoundSystem.h"

namespace quillet {

// A sound system with the game's clips, for tests that run without the module loader.
inline SoundSystem& StartSoundSystem(SoundSettings settings = {}) {
  Node& node = Scenes::Persistent().AddChild("_SoundSystem");
  auto& store = node.Add<SoundStore>();
  store.Initialize(Resources::Load<SoundStoreSettings>(SoundStore::prefsPathFromResources));
  auto& system = node.Add<SoundSystem>();
  system.Initialize(std::make_shared<SoundSettings>(settings), &store);
  return system;
}

}  // namespace quillet
