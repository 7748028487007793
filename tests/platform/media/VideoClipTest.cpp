#include <filesystem>

#include "platform/engine/Resources.h"
#include "platform/media/VideoClip.h"
#include "support/EngineTest.h"
#include "support/Paths.h"

namespace quillet {
namespace {

class VideoClipTest : public EngineTest {
 protected:
  VideoClipTest() { resourceFolder.Write("video/film.ogv", Paths::ReadSource(kFilm)); }

  static constexpr auto kFilm = "assets/video/splash1.ogv";
};

// Each frame is decoded while the one before it is shown. Frames asked for out of turn, after a
// drop or from the start again, must still be the film's own.
TEST_F(VideoClipTest, EachFrameIsDecodedAheadAndTheSameInAnyOrder) {
  const auto clip = Resources::Load<VideoClip>("film");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->FrameDecodingAhead(), 0) << "the first frame waits for its first draw";

  const int last = clip->FrameAt(clip->Length());
  std::vector<Bitmap> inTurn;
  for (int frame = 0; frame <= last; ++frame) {
    inTurn.push_back(clip->Decode(frame));
    EXPECT_EQ(clip->FrameDecodingAhead(), frame < last ? frame + 1 : -1) << frame;
  }
  ASSERT_TRUE(inTurn.at(10).pixels != inTurn.at(0).pixels);

  VideoClip other(Paths::ReadSource(kFilm));
  for (const int frame : {5, 3, 4, 6, 9, 10, 0, last, 1}) {
    EXPECT_TRUE(other.Decode(frame).pixels == inTurn.at(frame).pixels) << frame;
  }
}

// A film opened ahead is read from the file as it was then, so the file can go meanwhile.
TEST_F(VideoClipTest, AFilmOpenedAheadIsTheOneLoadedUnlessItWasLetGo) {
  const std::string file = resourceFolder.Path() + "/video/film.ogv";
  VideoClip::OpenAhead("film");
  std::filesystem::remove(file);
  {
    const auto opened = Resources::Load<VideoClip>("film");
    ASSERT_TRUE(opened) << "the film was looked for again";
    EXPECT_EQ(opened->FrameDecodingAhead(), 0);
  }
  Resources::Unload("film");

  resourceFolder.Write("video/film.ogv", Paths::ReadSource(kFilm));
  VideoClip::OpenAhead("film");
  VideoClip::ForgetOpenedAhead();
  std::filesystem::remove(file);
  EXPECT_FALSE(Resources::Load<VideoClip>("film"));
}

}  // namespace
}  // namespace quillet
