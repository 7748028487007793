#include "platform/desktop/OpenAlMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/media/VorbisFile.h"
#include "support/Paths.h"

namespace quillet {
namespace {

// The largest sample of the file, of either side, as the mixer hands it over.
float Peak(const std::string& path) {
  VorbisFile file(path);
  std::vector<float> piece(4'096 * file.Channels());
  float peak = 0;
  for (auto read = file.Read(std::span(piece)); !read.empty(); read = file.Read(std::span(piece))) {
    for (const float sample : read) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

// Any two samples can meet, so the loudest that one effect over the music can come to is the sum
// of their peaks. OpenAL plays a mono file to both sides at 0.71 of its amplitude.
TEST(OpenAlMixerTest, NoEffectOverTheMusicReachesFullScale) {
  const std::filesystem::path folder = Paths::Source("assets/sound");
  const float music = Peak((folder / "music.ogg").string());
  int effects = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".ogg" || entry.path().stem() == "music") continue;
    const VorbisFile file(entry.path().string());
    const float side = file.Channels() == 1 ? std::sqrt(0.5F) : 1.0F;
    const float loudest = OpenAlMixer::kMixGain * (music + side * Peak(entry.path().string()));
    EXPECT_LT(loudest, 1.0F) << entry.path().stem() << " over the music";
    ++effects;
  }
  EXPECT_GT(effects, 30);
}

}  // namespace
}  // namespace quillet
