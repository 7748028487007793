#pragma once

#include <cstdint>
#include <string>

namespace quillet {

// The loudspeaker. It answers nothing, so the game runs alike whether or not there is one.
class SoundDevice {
 public:
  using Voice = int64_t;
  struct Tuning {
    float gain = 1;
    float pitch = 1;  // above 0
  };

  virtual ~SoundDevice() = default;

  // Plays an Ogg Vorbis file once.
  virtual Voice Play(const std::string& file, Tuning tuning) = 0;
  // A voice that has ended is ignored.
  virtual void Tune(Voice voice, Tuning tuning) = 0;
  virtual void Stop(Voice voice) = 0;
};

}  // namespace quillet
