#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace quillet {

// An Ogg Vorbis file, decoded piece by piece. Safe on any thread.
class VorbisFile {
 public:
  explicit VorbisFile(const std::string& path);  // throws unless it is mono or stereo Vorbis
  ~VorbisFile();

  int Channels() const;
  int SampleRate() const;
  float Seconds() const;
  int64_t Frames() const;  // a frame holds one sample of each channel

  // Answers false, and leaves the place as it was, past the end.
  bool SeekFrame(int64_t frame);

  // Decodes the next samples, interleaved, and answers the part of `buffer` that they fill.
  std::span<int16_t> Read(std::span<int16_t> buffer);
  // The same, as the decoder has them: from -1 to 1, with no rounding to 16 bits.
  std::span<float> Read(std::span<float> buffer);

 private:
  std::unique_ptr<OggVorbis_File> file_;
};

}  // namespace quillet
