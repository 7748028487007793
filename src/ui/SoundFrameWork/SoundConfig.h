#pragma once

#include <memory>
#include <string>

#include "platform/engine/Signal.h"

namespace quillet {

class AudioClip;
struct MusicParity;
struct SoundParity;

using ClipPtr = std::shared_ptr<AudioClip>;

// What a busy channel does with a new request: queue it, let it interrupt, or drop it.
enum class QueueBehaviour { Use_Default, Queue, NoQueue, Discard };
enum class LoopBehaviour { Use_Default, Loop, NoLoop };

// One request to play a clip.
struct SoundConfig {
  std::string Alias;
  float Volume = 1;  // of the channel's master volume
  float Pitch = 1;
  ClipPtr Clip;
  float FadeInTime = 0;
  float FadeOutTime = 0;
  Action OnClipFinish;
  QueueBehaviour Queue = QueueBehaviour::Use_Default;
  bool Loop = false;  // only the music channel heeds it

  // These two take what they are not given from the sound system's defaults.
  static SoundConfig Of(ClipPtr clip);
  static SoundConfig Of(const SoundParity& entry);

  void FireOnClipFinish() const;
};

// A request that has settled whether it loops.
struct MusicConfig : SoundConfig {
  explicit MusicConfig(SoundConfig sound = {}, LoopBehaviour loop = LoopBehaviour::Use_Default);
  explicit MusicConfig(const MusicParity& entry);
};

}  // namespace quillet
