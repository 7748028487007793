#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/media/AudioClip.h"
#include "platform/services/SoundDevice.h"

namespace quillet {

// What several sources are played through. Its volume counts when one is started or changed.
struct AudioMixerGroup {
  std::string name;
  float volume = 1;
  QUILLET_RECORD(AudioMixerGroup, (), name, volume);
};

// Plays clips, in real time whatever the time scale. It is playing from the call that starts a clip
// until that has run its length, with or without a sound device; a pause of the game holds it.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioMixerGroup> outputMixerGroup;

  // Over whatever is still playing. Ignored without a clip, and while the source is disabled.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip);
  void Stop();
  bool IsPlaying() const { return !shots_.empty(); }

  // Both reach what is playing too.
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // held to 0..1
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);  // also the speed; its sign is ignored

  void Update() override;
  double IdleSeconds() const override;
  void OnDisabled() override { Stop(); }

 private:
  struct Shot {
    SoundDevice::Voice voice = 0;
    double secondsLeft = 0;  // of the clip, at its own speed
    int64_t startFrame = 0;
  };

  SoundDevice::Tuning Tuning() const;
  void Retune();

  std::vector<Shot> shots_;
  float volume_ = 1;
  float pitch_ = 1;
};

}  // namespace quillet
