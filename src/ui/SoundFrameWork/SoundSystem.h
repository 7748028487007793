#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/utils/Singleton.h"
#include "ui/SoundFrameWork/SoundSettings.h"

namespace quillet {

class MusicSource;
class SoundSource;
class SoundStore;

// Plays sounds on a few channels and music on one, at the player's two master volumes. Each Play
// method answers the channel that got the request, or null when it was refused. A sound asked for
// again in the frame that started it, without a callback of its own, is the same sound.
class SoundSystem : public Singleton<SoundSystem>, public SoundSettings {
 public:
  static constexpr char prefsPathFromResources[] = "SoundSystemSettings";
  static constexpr float kDefaultPitch = -4;  // any pitch below -3 stands for the default
  static inline PerRun<bool> debug;

  Signal<float> OnSoundMasterVolumeChanged;
  Signal<float> OnMusicMasterVolumeChanged;

  SoundSystem() { isPersistent = true; }

  // PlayClipAlias, if there is a sound system yet. This is what most callers want.
  static void Play(std::string_view alias);

  void Initialize(std::shared_ptr<SoundSettings> settings, SoundStore* store);
  void ReDoSettings();
  void InitializeVolumes(float sound, float music);
  float MasterSoundVolume() const { return masterSoundVolume; }
  void SetMasterSoundVolume(float volume);
  float MasterMusicVolume() const { return masterMusicVolume; }
  void SetMasterMusicVolume(float volume);
  QueueBehaviour GetDefaultBehaviour() const { return defaultQueueBehaviour; }

  const SoundParity* GetSoundByAlias(std::string_view alias) const;  // any one of that alias
  std::vector<const SoundParity*> GetAllSoundByAlias(std::string_view alias) const;
  const MusicParity* GetMusicByAlias(std::string_view alias) const;
  // The first idle channel, or else the one with the least left to play.
  SoundSource* GetFreeAudioSource() const;

  SoundSource* PlayClipAlias(std::string_view alias, bool useDefaultValues = false,
                             float fadeIn = 0, float fadeOut = 0, Action onFinish = {});
  SoundSource* PlayClipAlias(std::string_view alias, float volume, float pitch,
                             QueueBehaviour queue = QueueBehaviour::Use_Default, float fadeIn = 0,
                             float fadeOut = 0, Action onFinish = {});
  SoundSource* PlayClipCustom(SoundConfig request);
  SoundSource* PlayClipCustom(ClipPtr clip);
  SoundSource* PlayClipCustom(ClipPtr clip, float volume, float pitch = kDefaultPitch,
                              float fadeIn = 0, float fadeOut = 0, Action onFinish = {},
                              QueueBehaviour queue = QueueBehaviour::Use_Default);

  SoundSource* PlayMusicAlias(std::string_view alias, bool useDefaultValues = false,
                              float fadeIn = 0, float fadeOut = 0, Action onFinish = {});
  SoundSource* PlayMusicAlias(std::string_view alias, float volume, float pitch,
                              LoopBehaviour loop = LoopBehaviour::Use_Default,
                              QueueBehaviour queue = QueueBehaviour::Use_Default, float fadeIn = 0,
                              float fadeOut = 0, Action onFinish = {});
  SoundSource* PlayMusicCustom(MusicConfig request);
  SoundSource* PlayMusicCustom(ClipPtr clip);
  SoundSource* PlayMusicCustom(ClipPtr clip, float volume);
  SoundSource* PlayMusicCustom(ClipPtr clip, float volume, bool loop, float pitch = kDefaultPitch,
                               float fadeIn = 0, float fadeOut = 0, Action onFinish = {},
                               QueueBehaviour queue = QueueBehaviour::Use_Default);

  void FadeMusic(float time, float targetVolume, Action onFinish = {});
  void FadeSound(SoundSource& source, float time, float targetVolume, Action onFinish = {});
  bool FadeSound(std::string_view alias, float time, float targetVolume, Action onFinish = {});

  SoundSource* SearchSoundSourcePlayingThisAlias(std::string_view alias) const;
  bool IsPlayingSound(std::string_view alias) const;
  bool IsPlayingMusic(std::string_view alias) const;

  void StopClip(const ClipPtr& clip, float fadeOut = 0, Action onFinish = {});
  void StopClipAlias(std::string_view alias, float fadeOut = 0, Action onFinish = {});
  void StopMusic(float fadeOut = 0, Action onFinish = {});

 private:
  // Changed through the setters alone, which tell the channels.
  using SoundSettings::masterMusicVolume;
  using SoundSettings::masterSoundVolume;

  void FillReferences();
  template <class Source>
  Source& AddChannel(Node& on, float masterVolume, Signal<float>& masterVolumeChanged,
                     std::shared_ptr<AudioMixerGroup> group);
  const SoundStore* Store() const;
  SoundSource* SoundingSinceThisFrame(const SoundConfig& request) const;
  float PitchOrDefault(float pitch) const { return pitch < -3 ? defaultPitch : pitch; }

  std::shared_ptr<SoundSettings> settings_;
  Ref<SoundStore> soundStore_;
  std::vector<Ref<SoundSource>> sources_;
  Ref<MusicSource> musicSource_;
};

}  // namespace quillet
