#include "platform/media/VorbisFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/Paths.h"

namespace quillet {
namespace {

// The whole file, in pieces of a tenth of a second, as the mixer reads it.
template <typename Sample>
std::vector<Sample> ReadAll(const std::string& path) {
  VorbisFile file(path);
  std::vector<Sample> all;
  std::vector<Sample> piece(4'410 * file.Channels());
  for (auto read = file.Read(std::span(piece)); !read.empty(); read = file.Read(std::span(piece))) {
    all.insert(all.end(), read.begin(), read.end());
  }
  EXPECT_EQ(std::ssize(all), file.Frames() * file.Channels());
  return all;
}

double Rms(const std::vector<float>& samples, size_t first, size_t step) {
  double sum = 0;
  for (size_t i = first; i < samples.size(); i += step) sum += samples[i] * samples[i];
  return std::sqrt(sum * step / samples.size());
}

// The decoder's own 16-bit samples are interleaved by the decoder itself, so the floats, which are
// interleaved here, must match them sample for sample, less the rounding. `sides.ogg` holds a tone
// on the left at twice the loudness of another on the right.
TEST(VorbisFileTest, FloatsAreTheDecodersSixteenBitSamplesUnrounded) {
  for (const std::string name : {"tone", "sides"}) {
    SCOPED_TRACE(name);
    const std::string path = Paths::Source("tests/data/sound/" + name + ".ogg");
    const std::vector<int16_t> shorts = ReadAll<int16_t>(path);
    const std::vector<float> floats = ReadAll<float>(path);
    ASSERT_EQ(floats.size(), shorts.size());
    double furthest = 0;
    for (size_t i = 0; i < floats.size(); ++i) {
      furthest = std::max(furthest, std::abs(floats[i] * 32'768.0 - shorts[i]));
    }
    EXPECT_LE(furthest, 1.0);
    if (name == "sides") {
      EXPECT_NEAR(Rms(floats, 0, 2) / Rms(floats, 1, 2), 2.0, 0.1);
    }
  }
}

}  // namespace
}  // namespace quillet
