/*
 * Holds the sound system's channel setup, master volumes, mixer groups and the defaults for
 * requests that leave a value open, all as one record.
 */
#pragma once

#include "platform/media/AudioSource.h"
#include "ui/SoundFrameWork/SoundConfig.h"

namespace quillet {

// The settings record "SoundSystemSettings".
struct SoundSettings {
  bool MusicChannel = true;
  int NumberOfSoundChannels = 5;
  float masterMusicVolume = 1;
  float masterSoundVolume = 1;
  float defaultVolume = 1;
  float defaultPitch = 1;
  // NoQueue lets a new clip interrupt the one playing on its channel.
  QueueBehaviour defaultQueueBehaviour = QueueBehaviour::NoQueue;
  bool defaultMusicLoop = true;
  std::shared_ptr<AudioMixerGroup> MusicMixerGroup;
  std::shared_ptr<AudioMixerGroup> NewSoundMixerGroup;

  // A new field must be listed here as well to belong to the record.
  QUILLET_RECORD(SoundSettings, (), MusicChannel, NumberOfSoundChannels, masterMusicVolume,
                 masterSoundVolume, defaultVolume, defaultPitch, defaultQueueBehaviour,
                 defaultMusicLoop, MusicMixerGroup, NewSoundMixerGroup);
};

}  // namespace quillet
