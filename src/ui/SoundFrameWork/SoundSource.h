#pragma once

#include <deque>
#include <optional>

#include "platform/engine/Component.h"
#include "ui/SoundFrameWork/SoundConfig.h"

namespace quillet {

class AudioSource;

// One channel. It plays a request at a time, with its fades, and then whatever was queued. Its
// fades count scaled time and stand still while a popup stops time; the end of a clip, and so the
// queue and the music's repeat, follow the clip in real time.
class SoundSource : public Component {
 public:
  using GetDefaultQueueBehaviourDelegate = std::function<QueueBehaviour()>;

  void Initialize(AudioSource& source, float masterVolume, Signal<float>& masterVolumeChanged,
                  GetDefaultQueueBehaviourDelegate defaultQueueBehaviour);

  virtual void PlayClip(SoundConfig request);
  void Next();  // skips to the queue, if it holds anything
  // Drops the queue too, and runs no callback.
  void StopPlaying();
  void StopPlaying(float fadeOut, Action onFinish = {});
  // Any lower level is faded to silence; any other is faded to from silence.
  void FadeTo(float time, float volume, Action onFadeFinish = {});

  bool InUse() const;
  // The request that is sounding, or null.
  const SoundConfig* Playing() const { return InUse() && last_ ? &*last_ : nullptr; }
  const std::optional<SoundConfig>& LastClipPlayed() const { return last_; }
  bool StartedThisFrame() const;
  const std::deque<SoundConfig>& Queue() const { return queue_; }
  // What is sounding counts at its full length.
  float TimeRemaining() const;

  // As a fraction of the master volume.
  float AudioVolume() const;
  void SetAudioVolume(float volume);
  void VolumeChange(float masterVolume);
  // What is sounding keeps the volume it has now, whatever the master volume, until it ends.
  void HoldVolume() { volumeHeld_ = InUse(); }

 protected:
  virtual void CheckQueue();

  std::optional<SoundConfig> last_;
  std::deque<SoundConfig> queue_;

 private:
  void Start(SoundConfig request);
  void Silence();
  Routine WaitForClip(SoundConfig request);
  void StartFade(float time, float from, float to, Action onFinish = {});
  Routine _Fade(float time, float from, float to, Action onFinish);
  void DebugLine(std::string_view what, const SoundConfig& request) const;

  Ref<AudioSource> source_;
  GetDefaultQueueBehaviourDelegate GetDefaultQueueBehaviour;
  float myMasterVolume = 1;
  RoutineHandle currentFade;
  RoutineHandle stoppingFade_;  // the current fade, while it is that of StopPlaying
  int64_t startFrame_ = -1;
  bool volumeHeld_ = false;
};

// The channel for music. A looping piece repeats until another replaces it.
class MusicSource : public SoundSource {
 public:
  void PlayClip(SoundConfig request) override;
  void AddMusicToQueue(MusicConfig request) { queue_.push_back(std::move(request)); }

 protected:
  void CheckQueue() override;
};

}  // namespace quillet
