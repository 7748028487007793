#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <thread>

#include "platform/desktop/OpenAlDevice.h"
#include "platform/desktop/OpenAlMixer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/media/AudioSource.h"
#include "platform/media/VideoPlayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Stage.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/Paths.h"

namespace quillet {
namespace {

using testing::HasSubstr;
using namespace std::chrono_literals;

// OpenAL reads its settings once in a process, so every test that opens a device writes what it
// hears to this one file.
const std::string& WaveDevice() {
  struct Recording {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quillet-heard-" + std::to_string(getpid()));
    Recording() {
      std::filesystem::create_directories(folder);
      std::ofstream(folder / "openal.conf")
          << "drivers=wave\nsample-type=int16\n[wave]\nfile=" << (folder / "heard.wav").string()
          << "\n";
      setenv("ALSOFT_CONF", (folder / "openal.conf").c_str(), /*replace=*/true);
    }
    ~Recording() { std::filesystem::remove_all(folder); }
  };
  static const Recording recording;
  static const std::string file = (recording.folder / "heard.wav").string();
  return file;
}

class PlaybackTest : public EngineTest {
 protected:
  Node& node = Scenes::Active().AddChild("Player");
};

TEST_F(PlaybackTest, ASourcePlaysForItsClipsLengthInRealTimeLessPauses) {
  auto& source = node.Add<AudioSource>();
  Time::SetScale(0);
  source.PlayOneShot(std::make_shared<AudioClip>("second", 1));
  Frames(59);
  Application::NotifyPause(true);
  Wait(5);
  Application::NotifyPause(false);
  EXPECT_TRUE(source.IsPlaying());
  Frames();
  EXPECT_FALSE(source.IsPlaying());
}

// Of the last stretch of the recording, 16-bit stereo at 44.1 kHz, in steps of 32,768.
double RecentLoudness(const std::string& recording) {
  constexpr std::streamoff kStretch = 4 * 44'100 / 4;
  std::ifstream wave(recording, std::ios::binary | std::ios::ate);
  if (wave.tellg() < 44 + kStretch) return 0;
  wave.seekg(-kStretch, std::ios::end);
  std::vector<int16_t> samples(kStretch / 2);
  wave.read(reinterpret_cast<char*>(samples.data()), kStretch);
  double sum = 0;
  for (const int16_t sample : samples) sum += 1.0 * sample * sample;
  return std::sqrt(sum / std::ssize(samples));
}

constexpr double kMusicHeard = 200;  // it plays at 1,000 to 1,900

TEST_F(PlaybackTest, TheDeviceIsHandedTheSound) {
  const std::string& heard = WaveDevice();
  ProvideService<SoundDevice>(std::make_shared<OpenAlDevice>());
  node.Add<AudioSource>().PlayOneShot(Resources::Load<AudioClip>("chest"));

  EXPECT_TRUE(WaitUntil([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream wave(heard, std::ios::binary);
    const auto loud = [](char byte) { return std::abs(static_cast<signed char>(byte)) > 8; };
    return std::count_if(std::istreambuf_iterator<char>(wave), {}, loud) > 1000;
  }));
}

// A voice goes on in real time while nobody hears it and the mixer sleeps, and stands still only
// while the game is paused; turned up again, it plays on from there.
TEST_F(PlaybackTest, AVoiceTurnedDownWhileTheMixerSleptPlaysOnWhereItWouldBe) {
  WaveDevice();
  OpenAlMixer mixer(100ms);
  ASSERT_TRUE(mixer.HasDevice());
  const auto start = OpenAlMixer::Clock::now();
  OpenAlMixer::Clock::duration paused{};
  const auto played = [&] {
    return std::chrono::duration<double>(OpenAlMixer::Clock::now() - start - paused).count();
  };
  const auto feedFor = [&](auto time) {
    for (const auto end = OpenAlMixer::Clock::now() + time; OpenAlMixer::Clock::now() < end;) {
      mixer.Feed();
      std::this_thread::sleep_for(50ms);
    }
  };
  constexpr double kSlack = 0.3;

  mixer.Play(1, Paths::Source("assets/sound/music.ogg"), {.gain = 1});
  feedFor(500ms);
  EXPECT_NEAR(mixer.SecondsHeard(1).value(), played(), kSlack);
  mixer.Tune(1, {.gain = 0});
  feedFor(300ms);
  EXPECT_FALSE(mixer.Awake());
  // Asleep, no more is decoded: longer than the buffers last.
  std::this_thread::sleep_for(1500ms);

  mixer.SetPaused(true);
  mixer.Feed();
  const auto pausedAt = OpenAlMixer::Clock::now();
  std::this_thread::sleep_for(500ms);
  mixer.SetPaused(false);
  paused = OpenAlMixer::Clock::now() - pausedAt;
  mixer.Feed();

  mixer.Tune(1, {.gain = 1});
  mixer.Feed();
  EXPECT_TRUE(mixer.Awake());
  EXPECT_NEAR(mixer.SecondsHeard(1).value(), played(), kSlack);
  feedFor(400ms);
  EXPECT_NEAR(mixer.SecondsHeard(1).value(), played(), kSlack);
  EXPECT_GT(RecentLoudness(WaveDevice()), kMusicHeard);
}

// As when a busy machine keeps the mixer from its buffers for longer than they last.
TEST_F(PlaybackTest, AVoiceThatRanDryPlaysOnWhenFedAgain) {
  WaveDevice();
  OpenAlMixer mixer;
  ASSERT_TRUE(mixer.HasDevice());
  mixer.Play(1, Paths::Source("assets/sound/music.ogg"), {.gain = 1});
  mixer.Feed();
  std::this_thread::sleep_for(2500ms);  // what was decoded ahead lasts two seconds
  EXPECT_LT(RecentLoudness(WaveDevice()), kMusicHeard);
  for (int feeds = 0; feeds < 6; ++feeds) {
    mixer.Feed();
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_GT(RecentLoudness(WaveDevice()), kMusicHeard);
}

// All of the recording so far, both channels interleaved.
std::vector<int16_t> Heard(const std::string& recording) {
  std::ifstream wave(recording, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(wave), {}};
  const size_t data = bytes.find("data");
  if (data == std::string::npos) return {};
  const std::string_view body = std::string_view(bytes).substr(data + 8);
  std::vector<int16_t> samples(body.size() / 4 * 2);
  std::memcpy(samples.data(), body.data(), samples.size() * sizeof(int16_t));
  return samples;
}

int LargestStep(std::span<const int16_t> samples) {
  int largest = 0;
  for (size_t i = 2; i < samples.size(); ++i) {
    largest = std::max(largest, std::abs(samples[i] - samples[i - 2]));
  }
  return largest;
}

// A steady tone, cut off at any moment, steps by far more than it does from one sample to the next.
TEST_F(PlaybackTest, APauseFadesEveryVoiceOutAndInAgain) {
  const std::string& heard = WaveDevice();
  OpenAlMixer mixer;
  ASSERT_TRUE(mixer.HasDevice());
  const auto feedFor = [&](auto time) {
    for (const auto end = OpenAlMixer::Clock::now() + time; OpenAlMixer::Clock::now() < end;) {
      mixer.Feed();
      std::this_thread::sleep_for(20ms);
    }
  };
  const size_t start = Heard(heard).size();
  mixer.Play(1, Paths::Source("tests/data/sound/tone.ogg"), {.gain = 1});
  feedFor(400ms);
  mixer.SetPaused(true);
  mixer.Feed();
  std::this_thread::sleep_for(300ms);
  mixer.SetPaused(false);
  feedFor(400ms);

  const std::vector<int16_t> all = Heard(heard);
  const std::span<const int16_t> played = std::span(all).subspan(start);
  const auto sounding =
      std::ranges::find_if(played, [](int16_t sample) { return std::abs(sample) > 16; });
  ASSERT_GT(played.end() - sounding, 44'100);
  constexpr ptrdiff_t kTenthOfASecond = 2 * 4'410;
  const int toneStep = LargestStep(std::span(sounding + kTenthOfASecond, kTenthOfASecond));
  EXPECT_GT(toneStep, 550 * OpenAlMixer::kMixGain);  // the tone sounds, at the mix's level
  EXPECT_LE(LargestStep(played), toneStep * 6 / 5);
  // And the pause was heard: the tone itself is that quiet only at its crossings.
  const auto silent = [](int16_t sample) { return std::abs(sample) <= 16; };
  EXPECT_GT(std::count_if(sounding, played.end(), silent), 2 * kTenthOfASecond);
}

TEST_F(PlaybackTest, AFilmMovesKeepsItsShapeAndEndsOnce) {
  node.Add<Canvas>();
  auto& player = node.Add<VideoPlayer>();
  int ends = 0;
  player.loopPointReached.Add([&] { ++ends; });
  player.prepareCompleted.Add(&player, &VideoPlayer::Play);
  LoopbackServer server;
  server.Answer(200, Paths::ReadSource("assets/video/splash1.ogv"));
  player.Prepare(server.Url());
  ASSERT_TRUE(WaitUntil([&] { return player.IsPlaying(); }));

  const auto clip = Resources::Load<VideoClip>("splash1");
  const Bitmap first = clip->Decode(0);
  EXPECT_TRUE(clip->Decode(10).pixels != first.pixels);
  EXPECT_TRUE(clip->Decode(0).pixels == first.pixels);
  const auto& corners = Stage::Picture().points;
  const Vec2 diagonal = corners.at(2).position - corners.at(0).position;
  EXPECT_NEAR(std::abs(diagonal.x / diagonal.y), 1.0 * clip->Width() / clip->Height(), 0.01);

  Wait(clip->Length() - 0.1);
  EXPECT_EQ(ends, 0);
  Wait(5);
  EXPECT_EQ(ends, 1);
}

TEST_F(PlaybackTest, AMalformedFileIsNamed) {
  resourceFolder.Write("sound/noise.ogg", "OggS, but no more");
  resourceFolder.Write("video/blank.ogv", "");
  EXPECT_FALSE(Resources::Load<AudioClip>("noise"));
  EXPECT_FALSE(Resources::Load<VideoClip>("blank"));
  EXPECT_THAT(Logged(Log::Level::kError),
              testing::ElementsAre(HasSubstr("noise"), HasSubstr("blank")));
}

}  // namespace
}  // namespace quillet
