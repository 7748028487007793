/*
 * Builds play requests from bare clips or from settings entries, taking volume, pitch and looping
 * from the sound system where the caller leaves them open.
 */
#include "ui/SoundFrameWork/SoundConfig.h"

#include "ui/SoundFrameWork/SoundStore.h"
#include "ui/SoundFrameWork/SoundSystem.h"

namespace quillet {
namespace {

bool Loops(LoopBehaviour loop) {
  if (loop != LoopBehaviour::Use_Default) return loop == LoopBehaviour::Loop;
  const SoundSystem* system = SoundSystem::i();
  // Without a sound system, Use_Default means no loop.
  return system && system->defaultMusicLoop;
}

}  // namespace

SoundConfig SoundConfig::Of(ClipPtr clip) {
  const SoundSystem* system = SoundSystem::i();
  // This request has no clip, so SoundSource::PlayClip ignores it.
  if (!system) return {};
  return {.Volume = system->defaultVolume, .Pitch = system->defaultPitch, .Clip = std::move(clip)};
}

SoundConfig SoundConfig::Of(const SoundParity& entry) {
  SoundConfig request{
      .Volume = entry.volume, .Pitch = entry.pitch, .Clip = entry.clip, .Queue = entry.queue};
  // Replaces the whole request, so the entry's own queue setting gives way to Use_Default too. The
  // alias is set afterwards because it would be lost here.
  if (entry.useDefaults) request = Of(entry.clip);
  request.Alias = entry.Alias;
  return request;
}

void SoundConfig::FireOnClipFinish() const {
  if (OnClipFinish) OnClipFinish();
}

MusicConfig::MusicConfig(SoundConfig sound, LoopBehaviour loop) : SoundConfig(std::move(sound)) {
  Loop = Loops(loop);
}

MusicConfig::MusicConfig(const MusicParity& entry)
    : MusicConfig(Of(entry), entry.useDefaults ? LoopBehaviour::Use_Default : entry.loop) {}

}  // namespace quillet
