#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/media/AudioClip.h"
#include "ui/SoundFrameWork/SoundConfig.h"

namespace quillet {

// One clip of the store. Several may share an alias.
struct SoundParity {
  std::string Alias = "none";
  bool useDefaults = true;  // the sound system's, in place of the values below
  ClipPtr clip;
  float volume = 1;
  float pitch = 1;
  QueueBehaviour queue = QueueBehaviour::Use_Default;

  QUILLET_RECORD(SoundParity, (), Alias, useDefaults, clip, volume, pitch, queue);
};

struct MusicParity : SoundParity {
  LoopBehaviour loop = LoopBehaviour::Use_Default;

  QUILLET_RECORD(MusicParity, (SoundParity), loop);
};

struct SoundStoreSettings {
  std::vector<SoundParity> Sounds;
  std::vector<MusicParity> Musics;

  QUILLET_RECORD(SoundStoreSettings, (), Sounds, Musics);
};

// Finds clips by alias.
class SoundStore : public Component {
 public:
  static constexpr char prefsPathFromResources[] = "SoundStoreSettings";

  void Initialize(std::shared_ptr<SoundStoreSettings> settings);

  std::vector<const SoundParity*> GetAllAlias(std::string_view alias) const;
  std::vector<const MusicParity*> GetAllMusicAlias(std::string_view alias) const;
  // One of those at random, or null.
  const SoundParity* GetAlias(std::string_view alias) const;
  const MusicParity* GetMusicAlias(std::string_view alias) const;

 private:
  std::shared_ptr<const SoundStoreSettings> settings_ = std::make_shared<SoundStoreSettings>();
};

}  // namespace quillet
