/*
 * Loads a wave file or an Ogg Vorbis clip as interleaved 16-bit samples and measures stretches of
 * them given in seconds. The loaders set the samples, channels and rate together, and the measures
 * that take times find their samples through SampleAt, which keeps them within the sound and at
 * the start of a frame. A time outside the sound is therefore no error, and a stretch past its end
 * has an Rms of 0. SecondsWritten needs only the header and the size of the file.
 */
#include "trials/Loudness.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/media/VorbisFile.h"
#include "trials/Playtest.h"

namespace quillet::trials {
namespace {

struct WaveLayout {
  int channels = 0;
  int rate = 0;
  std::streamoff data = 0;  // where the samples start
};

uint32_t Little(const char* bytes, int count) {
  uint32_t value = 0;
  // The cast keeps a byte of 0x80 or more from being sign-extended. The bytes 44 AC give 0xAC44,
  // or 44,100.
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return value;
}

// The sizes in the header are only filled in when the file is closed, so the data runs to its end.
WaveLayout LayoutOf(std::ifstream& wave) {
  WaveLayout layout;
  char header[12];
  if (!wave.read(header, sizeof header) || std::memcmp(header, "RIFF", 4) != 0) return layout;
  char chunk[8];
  while (wave.read(chunk, sizeof chunk)) {
    const uint32_t size = Little(chunk + 4, 4);
    if (std::memcmp(chunk, "data", 4) == 0) {
      // The stream is left at the first sample, and OfRecording reads on from there. The format
      // chunk has to come earlier, or channels and rate are still 0.
      layout.data = wave.tellg();
      return layout;
    }
    std::vector<char> body(size);
    if (!wave.read(body.data(), size) || std::memcmp(chunk, "fmt ", 4) != 0) continue;
    Require(size >= 16 && Little(body.data() + 14, 2) == 16, "The recording is not 16-bit");
    layout.channels = static_cast<int>(Little(body.data() + 2, 2));
    layout.rate = static_cast<int>(Little(body.data() + 4, 4));
  }
  // The file ended before its samples, as it may while the header is being written; a data of 0
  // tells the callers so.
  return {};
}

}  // namespace

Loudness Loudness::OfRecording(const std::string& file) {
  std::ifstream wave(file, std::ios::binary);
  const WaveLayout layout = LayoutOf(wave);
  Require(layout.data > 0 && layout.channels > 0, "{} is not a wave file", file);
  Loudness loudness;
  loudness.channels_ = layout.channels;
  loudness.rate_ = layout.rate;
  const std::vector<char> bytes(std::istreambuf_iterator<char>(wave), {});
  loudness.samples_.resize(bytes.size() / sizeof(int16_t));
  std::memcpy(loudness.samples_.data(), bytes.data(), loudness.samples_.size() * sizeof(int16_t));
  return loudness;
}

Loudness Loudness::OfClip(const std::string& file) {
  VorbisFile clip(file);
  Loudness loudness;
  loudness.channels_ = clip.Channels();
  loudness.rate_ = clip.SampleRate();
  loudness.samples_.resize(clip.Frames() * clip.Channels());
  std::span<int16_t> room(loudness.samples_);
  while (!room.empty()) {
    const auto read = clip.Read(room);
    if (read.empty()) break;
    room = room.subspan(read.size());
  }
  // When the decoder gives less than Frames promised, the unfilled tail is cut off, or its zeros
  // would count as silence.
  loudness.samples_.resize(loudness.samples_.size() - room.size());
  return loudness;
}

double Loudness::SecondsWritten(const std::string& file) {
  std::ifstream wave(file, std::ios::binary);
  const WaveLayout layout = LayoutOf(wave);
  if (layout.data == 0) return 0;
  const auto bytes = static_cast<double>(std::filesystem::file_size(file) - layout.data);
  // 441,000 bytes of stereo at a rate of 44,100 are 2.5 s.
  return bytes / (sizeof(int16_t) * layout.channels * layout.rate);
}

double Loudness::Seconds() const {
  return static_cast<double>(samples_.size()) / channels_ / rate_;
}

size_t Loudness::SampleAt(double seconds) const {
  const auto frame = static_cast<int64_t>(std::max(seconds, 0.0) * rate_);
  // In stereo at 44,100, 1.5 s is frame 66,150 and so sample 132,300.
  return std::min<size_t>(frame * channels_, samples_.size() / channels_ * channels_);
}

double Loudness::Rms(double from, double to) const {
  const size_t first = SampleAt(from);
  const size_t last = SampleAt(to);
  if (last <= first) return 0;
  double sum = 0;
  for (size_t i = first; i < last; ++i) sum += 1.0 * samples_[i] * samples_[i];
  return std::sqrt(sum / static_cast<double>(last - first));
}

int Loudness::LargestStep(double from, double to) const {
  int largest = 0;
  // Starts one frame in, so that each sample has one before it on its own channel. The frames
  // (100, -100) and (110, -95) give steps of 10 and 5; neighbours in memory would set left against
  // right.
  for (size_t i = SampleAt(from) + channels_; i < SampleAt(to); ++i) {
    largest = std::max(largest, std::abs(samples_[i] - samples_[i - channels_]));
  }
  return largest;
}

double Loudness::RmsStep(double from, double to) const {
  double sum = 0;
  size_t count = 0;
  for (size_t i = SampleAt(from) + channels_; i < SampleAt(to); ++i, ++count) {
    const double step = samples_[i] - samples_[i - channels_];
    sum += step * step;
  }
  return count > 0 ? std::sqrt(sum / static_cast<double>(count)) : 0;
}

// Dithered to 16 bits, silence still stirs the last bit or two.
bool Loudness::Silent(size_t frame) const {
  constexpr int kStir = 16;
  return std::all_of(samples_.begin() + frame, samples_.begin() + frame + channels_,
                     [](int16_t sample) { return std::abs(int{sample}) <= kStir; });
}

std::optional<double> Loudness::SilenceFrom(double from, double to) const {
  // At 44,100 this is 882 frames. A wave is quiet for a moment whenever it crosses zero, so a
  // shorter run does not count, and a louder frame moves the start past itself. The answer is
  // where the run began, not where it grew long enough.
  const auto heardAsSilence = static_cast<size_t>(0.02 * rate_) * channels_;
  size_t start = SampleAt(from);
  for (size_t i = start; i < SampleAt(to); i += channels_) {
    if (!Silent(i)) {
      start = i + channels_;
    } else if (i + channels_ - start >= heardAsSilence) {
      return static_cast<double>(start / channels_) / rate_;
    }
  }
  return std::nullopt;
}

std::optional<double> Loudness::SoundFrom(double from, double to) const {
  for (size_t i = SampleAt(from); i < SampleAt(to); i += channels_) {
    if (!Silent(i)) return static_cast<double>(i / channels_) / rate_;
  }
  return std::nullopt;
}

int Loudness::Peak() const {
  int peak = 0;
  // Widened first, since the magnitude of -32,768 does not fit in 16 bits.
  for (const int16_t sample : samples_) peak = std::max(peak, std::abs(int{sample}));
  return peak;
}

}  // namespace quillet::trials
