/*
 * Tests how the splash hands over to the game: with a film and a fade, without a film, with a
 * broken one, and with the MoreGames button; also that a clip can be fetched by address. The
 * prepare hook subscribes to the two splash events at each start, before the game runs, so that
 * the tests can measure the time between them. The SPLASH value is set before Start, so that the
 * starting game finds it.
 */
#include "platform/engine/Resources.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"
#include "platform/media/VideoClip.h"
#include "services/splash/OstrelSplashVideoPlay.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/Paths.h"

namespace quillet {
namespace {

class SplashTest : public GameTest {
 protected:
  SplashTest() {
    prepare = [this] {
      OstrelSplashVideoPlay::VideoAndSplashStarted->Add([this] { startedAt = Time::Scaled(); });
      OstrelSplashVideoPlay::SplashEnded->Add([this] { endedAt = Time::Scaled(); });
    };
  }

  double startedAt = 0;
  double endedAt = 0;
};

TEST_F(SplashTest, TheGameWaitsForTheVideoAndItsFade) {
  SetRemote("SPLASH",
            Json::Parse(R"({"splashMode": 1, "endSplashAnim": {"animationType": 2, "time": 1}})"));
  Start();
  Wait(1.5);
  Shot("splash");
  // A weak pointer does not keep the film alive, so as long as it has not expired, something in
  // the game owns it.
  const std::weak_ptr<VideoClip> film = Resources::Load<VideoClip>("splash1");
  ASSERT_FALSE(film.expired());
  ASSERT_TRUE(WaitForScene("Game"));
  // The film counts for 1.5 s and the fade for the 1 s given as its "time".
  EXPECT_NEAR(endedAt - startedAt, 1.5 + 1, 0.1);
  EXPECT_TRUE(film.expired()) << "the film stays after the splash";
}

TEST_F(SplashTest, TheGameStartsWithoutAVideoAndDespiteABrokenOne) {
  resourceFolder.Write("video/splash1.ogv", "no film");
  // Mode 0 has to come first: endedAt is not reset between the rounds, and a value left by mode 1
  // would fail the check for 0.
  for (const int mode : {0, 1}) {
    SetRemote("SPLASH", Json::Object({{"splashMode", mode}}));
    Start();
    ASSERT_TRUE(WaitForScene("Game"));
    EXPECT_EQ(startedAt, 0);
    EXPECT_EQ(endedAt > 0, mode == 1);
  }
}

TEST_F(SplashTest, MoreGamesFallsBackToItsSecondLinkAndHoldsTheSplashMeanwhile) {
  SetRemote("SPLASH", Json::Parse(R"({"splashMode": 2, "endSplashAnim": {"animationType": 0},
      "startMoreGamesAnim": {"delay": 1, "time": 0.1}})"));
  for (const bool leavesApp : {false, true}) {
    // Calls reads the whole journal, so the links opened in the first round would be counted again
    // in the second.
    journal.clear();
    Start();
    Tap("MoreGames");
    Tap("MoreGames");
    driver->SetPaused(leavesApp);
    driver->SetPaused(false);
    ASSERT_TRUE(WaitForScene("Game"));
    // Leaving the app after the first link keeps the second from opening. The extra tap adds no
    // link in either round.
    EXPECT_EQ(Calls("device", "open_url").size(), leavesApp ? 1u : 2u);
    EXPECT_GT(endedAt - startedAt, 1.9);
  }
}

TEST_F(SplashTest, AClipCanComeFromAnAddress) {
  Start();
  std::string result;
  LoopbackServer server;
  const auto fetch = [&](const std::string& path) {
    // Without this, the "prepared" of the first fetch would end the second wait at once.
    result.clear();
    server.Answer(200, Paths::ReadSource(path));
    FindComponent<OstrelSplashVideoPlay>()->SetClip(
        server.Url(), [&] { result = "prepared"; },
        [&](const std::string& error) { result = error; });
    EXPECT_TRUE(WaitUntil([&] { return !result.empty(); }));
    return result;
  };
  EXPECT_EQ(fetch("assets/video/splash1.ogv"), "prepared");
  // This file too is served with status 200, so the failure comes from its content.
  EXPECT_THAT(fetch("README.md"), testing::StartsWith("Failed retrieving from URL: "));
}

}  // namespace
}  // namespace quillet
