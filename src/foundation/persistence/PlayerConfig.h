#pragma once

#include <algorithm>

#include "DovrinLocalization/Language.h"
#include "platform/engine/Record.h"

namespace quillet {

// The settings that a player of any game has. Volumes run from 0 to 1.
class PlayerConfig_Template {
 public:
  Language ChosenLanguage = Language::English;

  PlayerConfig_Template() = default;
  PlayerConfig_Template(Language chosenLanguage, float masterSoundVolume, float masterMusicVolume)
      : ChosenLanguage(chosenLanguage) {
    SetMasterSoundVolume(masterSoundVolume);
    SetMasterMusicVolume(masterMusicVolume);
  }

  float MasterSoundVolume() const { return _masterSoundVolume; }
  void SetMasterSoundVolume(float volume) { _masterSoundVolume = std::clamp(volume, 0.f, 1.f); }
  float MasterMusicVolume() const { return _masterMusicVolume; }
  void SetMasterMusicVolume(float volume) { _masterMusicVolume = std::clamp(volume, 0.f, 1.f); }
  bool AdsActive() const { return _AdsActive; }
  void SetAdsActive(bool active) { _AdsActive = active; }

 private:
  float _masterSoundVolume = 1;
  float _masterMusicVolume = 1;
  bool _AdsActive = true;
  QUILLET_RECORD(PlayerConfig_Template, (), ChosenLanguage, _masterSoundVolume, _masterMusicVolume,
                 _AdsActive);
};

// The player's settings, kept in the profile.
class PlayerConfig : public PlayerConfig_Template {
 public:
  bool UseNotifications = true;
  QUILLET_RECORD(PlayerConfig, (PlayerConfig_Template), UseNotifications);

  using PlayerConfig_Template::PlayerConfig_Template;

  // What another profile inherits: all but the ads toggle, which starts on.
  PlayerConfig Copy() const {
    PlayerConfig copy(ChosenLanguage, MasterSoundVolume(), MasterMusicVolume());
    copy.UseNotifications = UseNotifications;
    return copy;
  }
};

}  // namespace quillet
