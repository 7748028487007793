#pragma once

#include <cstdint>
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

 private:
  std::vector<int16_t> samples_;
  int channels_ = 2;
  int rate_ = 44'100;
};

}  // namespace quillet::trials
