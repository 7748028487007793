#include <thread>

#include "platform/desktop/OpenAlDevice.h"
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

// OpenAL reads its settings once in a process, so no other test may open a device.
TEST_F(PlaybackTest, TheDeviceIsHandedTheSound) {
  const std::string config =
      "drivers=wave\nsample-type=int16\n[wave]\nfile=" + (dataFolder / "heard.wav") + "\n";
  setenv("ALSOFT_CONF", dataFolder.Write("openal.conf", config).c_str(), /*replace=*/true);
  ProvideService<SoundDevice>(std::make_shared<OpenAlDevice>());
  node.Add<AudioSource>().PlayOneShot(Resources::Load<AudioClip>("chest"));

  EXPECT_TRUE(WaitUntil([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto loud = [](signed char byte) { return std::abs(byte) > 8; };
    return std::ranges::count_if(dataFolder.Read("heard.wav"), loud) > 1000;
  }));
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
