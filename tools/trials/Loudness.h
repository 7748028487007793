#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillet::trials {

// A sound held whole, to be measured stretch by stretch: a recording of what the device played, or
// a clip of the game's own.
class Loudness {
 public:
  // A 16-bit wave file, which may still be being written.
  static Loudness OfRecording(const std::string& file);
  static Loudness OfClip(const std::string& file);  // Ogg Vorbis

  // Seconds that a wave file being written holds so far.
  static double SecondsWritten(const std::string& file);

  double Seconds() const;
  // Root mean square, in steps of 32,768, over all channels from one time to another.
  double Rms(double from, double to) const;
  int Peak() const;  // the largest magnitude of any sample
  // Between two samples of one channel: the largest change, and the root mean square of them all.
  int LargestStep(double from, double to) const;
  double RmsStep(double from, double to) const;
  // Where the first stretch of silence long enough to hear begins, and where the first sound does.
  std::optional<double> SilenceFrom(double from, double to) const;
  std::optional<double> SoundFrom(double from, double to) const;

 private:
  size_t SampleAt(double seconds) const;  // the first of a frame, within the samples
  bool Silent(size_t frame) const;

  std::vector<int16_t> samples_;
  int channels_ = 2;
  int rate_ = 44'100;
};

}  // namespace quillet::trials
