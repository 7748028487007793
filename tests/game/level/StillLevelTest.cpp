#include "driver/GameProbe.h"
#include "driver/UiItem.h"
#include "platform/engine/Time.h"
#include "support/LevelTest.h"

namespace quillet {
namespace {

// A level that nobody touches must let the window sleep between the frames that matter.
class StillLevelTest : public LevelTest {
 protected:
  StillLevelTest() { options.settings.country = "US"; }

  // The share of that many seconds of frames after which a frame is due at once, and the longest
  // answer.
  std::pair<double, double> BusyShareAndLongestIdle(double seconds) {
    const int frames = static_cast<int>(seconds * Driver::kFramesPerSecond);
    int busy = 0;
    double longest = 0;
    for (int frame = 0; frame < frames; ++frame) {
      Frames(1);
      busy += driver->IdleSeconds() == 0;
      longest = std::max(longest, driver->IdleSeconds());
    }
    return {static_cast<double>(busy) / frames, longest};
  }

  // How often, in that many seconds, a window that sleeps as long as it may would wake.
  double WakesPerSecond(double seconds) {
    const int frames = static_cast<int>(seconds * Driver::kFramesPerSecond);
    int wakes = 0;
    double wake = 0;
    for (int frame = 0; frame < frames; ++frame) {
      Frames(1);
      if (Time::Real() < wake) continue;
      ++wakes;
      wake = Time::Real() + driver->IdleSeconds();
    }
    return wakes / seconds;
  }
};

TEST_F(StillLevelTest, ItHasNothingToDoBeforeTheNextTickAndAnyMovementMakesItNow) {
  PlayLevel(2);
  Wait(3);
  // Now and then a wait ends in the next frame; the one-second tick bounds every answer.
  const auto [busy, longest] = BusyShareAndLongestIdle(2);
  EXPECT_LT(busy, 0.1);
  EXPECT_GT(longest, 0.5);
  EXPECT_LE(longest, 1);

  const std::vector<Vec2> path = GameProbe::WheelPath(Session().Words().front().FullWord());
  ASSERT_GE(path.size(), 2u);
  driver->Press(FlipY(path[0]));
  EXPECT_EQ(driver->IdleSeconds(), 0);
  driver->Move(FlipY(path[1]));
  EXPECT_EQ(driver->IdleSeconds(), 0);
  driver->Release();
  Wait(3);
  EXPECT_GT(driver->IdleSeconds(), 0);

  Tap("Settings");
  EXPECT_EQ(driver->IdleSeconds(), 0);
  Frames(1);
  EXPECT_EQ(driver->IdleSeconds(), 0);
}

// A card left open, once it has come in, lets the window sleep as the level under it does.
TEST_F(StillLevelTest, ACardLeftOpenRestsOnceItHasComeIn) {
  for (const char* opener : {"Settings", "HiddenWords", "Coins"}) {
    PlayLevel(2);
    Wait(3);
    ASSERT_TRUE(CanTap(opener)) << opener;
    Tap(opener);
    Wait(3);
    ASSERT_FALSE(Driver::Popups().empty()) << opener;
    const auto [busy, longest] = BusyShareAndLongestIdle(2);
    EXPECT_LT(busy, 0.1) << opener;
    EXPECT_GT(longest, 0.5) << opener;
  }
}

// Over the 20 s from one nudge to the next, only the one-second tick and the nudge's 48 frames
// wake a still level, with a card open or not: 3.4 wakes a second. A timer of a second or two that
// nothing shows would add a whole wake a second or half of one.
TEST_F(StillLevelTest, OnlyTheTickAndTheNudgeWakeIt) {
  constexpr double kMostWakesPerSecond = 4.5;
  PlayLevel(2);
  Wait(3);
  EXPECT_LT(WakesPerSecond(20), kMostWakesPerSecond);
  Tap("Settings");
  Wait(3);
  ASSERT_FALSE(Driver::Popups().empty());
  EXPECT_LT(WakesPerSecond(20), kMostWakesPerSecond);
}

// The hint button's nudge, 20 s apart, plays in full on a still level.
TEST_F(StillLevelTest, TheNudgesStillPlay) {
  PlayLevel(2);
  int busy = 0;
  for (int frame = 0; frame < 45 * Driver::kFramesPerSecond; ++frame) {
    Frames(1);
    busy += driver->IdleSeconds() == 0;
  }
  EXPECT_GT(busy, 0);
  EXPECT_LT(busy, 15 * Driver::kFramesPerSecond);
}

}  // namespace
}  // namespace quillet
