#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>

#include "platform/services/SoundDevice.h"

namespace quillet {

// The side of OpenAlDevice that lives on its thread: the device, and the files being streamed to
// it. The device sleeps while there is nothing to hear, and what is played goes on meanwhile in
// real time, heard or not, as the game expects of it.
class OpenAlMixer {
 public:
  using Clock = std::chrono::steady_clock;

  // The whole mix is turned down by this much, 2.5 dB. Every file peaks a little over -3.5 dBFS and
  // the mix has no limiter, so the music's loudest moment and an effect's would otherwise come to
  // 1.18 times full scale where they meet: with it, any one effect over the music stays well under
  // full scale wherever it falls. At 1.5 dB, a click and the popup it opens, over the music, still
  // reached it for a few samples in one recording in eight; a stack of three effects at once relies
  // on their peaks not meeting.
  static constexpr float kMixGain = 0.75F;

  explicit OpenAlMixer(Clock::duration silenceBeforeSleep = std::chrono::seconds(2));
  ~OpenAlMixer();

  bool HasDevice() const;
  bool Awake() const { return awake_; }

  void Play(SoundDevice::Voice voice, const std::string& file, SoundDevice::Tuning tuning);
  void Tune(SoundDevice::Voice voice, SoundDevice::Tuning tuning);
  void Stop(SoundDevice::Voice voice);
  // Fades every voice out before holding it, and in again after, so that neither end clicks.
  void SetPaused(bool paused) { paused_ = paused; }

  // Call after the above, and once a second while awake.
  void Feed();

  // How far a voice has played, or nothing once it has ended.
  std::optional<double> SecondsHeard(SoundDevice::Voice voice) const;

 private:
  struct Output;
  class Stream;

  void Hold(Clock::time_point now);
  void Glide(bool heard);
  void WaitForUpdates(int updates) const;
  void SetAwake(bool awake);

  std::unique_ptr<Output> output_;
  std::map<SoundDevice::Voice, std::unique_ptr<Stream>> streams_;
  const Clock::duration silenceBeforeSleep_;
  Clock::time_point lastHeard_;
  bool awake_;
  bool paused_ = false;
  bool held_ = false;  // paused, and every voice faded out
};

}  // namespace quillet
