#pragma once

#include "foundation/RemoteConfig/RemoteConfigModel.h"

namespace quillet {

// The remote switch of the music.
struct RC_MusicRC : RemoteConfigModel {
  static constexpr std::string_view RC_KEY = "MUSIC";
  std::string_view key() const override { return RC_KEY; }

  bool disableMusic = false;
  QUILLET_RECORD(RC_MusicRC, (), disableMusic);
};

}  // namespace quillet
