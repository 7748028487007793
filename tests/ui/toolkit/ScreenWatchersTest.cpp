/*
 * Resizes the screen under components that watch it and checks what they announce or refit. Every
 * test starts on a tall 1080 by 2400 screen. A resize is picked up in a later frame, so the tests
 * run frames before they look, while the small fitters act when they are added or activated.
 */
#include <gmock/gmock.h>

#include "platform/engine/Scenes.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "support/EngineTest.h"
#include "ui/toolkit/CanvasChecker.h"
#include "ui/toolkit/CanvasRescaler.h"
#include "ui/toolkit/ResolutionChecker.h"
#include "ui/toolkit/SafeAreaHelper.h"
#include "ui/toolkit/UICapsuleScalerMover.h"

namespace quillet {
namespace {

using testing::ElementsAre;

class ScreenWatchersTest : public EngineTest {
 protected:
  ScreenWatchersTest() { Screen::Resize({1080, 2400}); }
  static Node& AddNode() { return Scenes::Active().AddChild("Node"); }
};

TEST_F(ScreenWatchersTest, TurningTheScreenIsAnnouncedOnceAndInOrder) {
  ResolutionChecker::InitializeResChecker(Orientation::Portrait);
  // Two checkers watch the same screen, yet each change may be heard only once.
  AddNode().Add<ResolutionChecker>();
  AddNode().Add<ResolutionChecker>();
  std::vector<std::string> heard;
  // Subscribed in the reverse of the expected order, so that the order heard comes from the
  // checker.
  ResolutionChecker::OnAfterScreenModeChanged->Add([&] { heard.push_back("after"); });
  ResolutionChecker::OnOrientationChanged->Add([&] { heard.push_back("turned"); });
  ResolutionChecker::OnScreenResolutionChanged->Add([&] { heard.push_back("size"); });

  // The first size is still portrait and gives only "size". A square counts as landscape, so the
  // second also turns the screen.
  for (const Vec2 size : {Vec2{1080, 1920}, Vec2{1080, 1080}}) {
    Screen::Resize(size);
    Frames(2);
  }
  EXPECT_THAT(heard, ElementsAre("size", "size", "turned", "after"));
  EXPECT_EQ(*ResolutionChecker::ScreenOrientation, Orientation::Landscape);

  ResolutionChecker::LockScreenRotation();
  // The lock holds the current landscape, which rules portrait out until it is released.
  EXPECT_FALSE(Screen::RequestedRotation().portrait);
  ResolutionChecker::UnlockScreenRotation();
  EXPECT_TRUE(Screen::RequestedRotation().portrait);
}

TEST_F(ScreenWatchersTest, AGameThatStartsOnAWideScreenIsInLandscape) {
  Screen::Resize({1920, 1080});
  AddNode().Add<ResolutionChecker>();
  // The real shape of the screen wins over the orientation passed in.
  ResolutionChecker::InitializeResChecker(Orientation::Portrait);
  EXPECT_EQ(*ResolutionChecker::ScreenOrientation, Orientation::Landscape);
}

TEST_F(ScreenWatchersTest, TheSafeAreaIsRefittedAfterItsFirstWatcherHasGone) {
  Node& first = AddNode().Add<SafeAreaHelper>().node();
  Node& canvas = AddNode();
  Node& safe = canvas.AddChild("SafeArea");
  Node& notch = canvas.AddChild("Notch");
  canvas.Add<SafeAreaHelper>().TopSafeZoneRT = notch;
  // The remaining helper has to notice the resize by itself, without relying on the first one.
  first.Destroy();

  Screen::Resize({1024, 2048}, {.top = 256});
  Frames(1);
  // The top 256 of 2048 is an eighth, so the safe area ends at 0.875, and the notch strip starts
  // there.
  EXPECT_EQ(safe.AnchorMax(), (Vec2{1, 0.875f}));
  EXPECT_EQ(notch.AnchorMin(), (Vec2{0, 0.875f}));
  EXPECT_TRUE(SafeAreaHelper::IsTopSafeArea());
  EXPECT_FALSE(SafeAreaHelper::IsBottomSafeArea());

  // A screen without size has no usable ratio, so the last anchors must stay.
  Screen::Resize({0, 0});
  Frames(1);
  EXPECT_EQ(safe.AnchorMax(), (Vec2{1, 0.875f}));
}

TEST_F(ScreenWatchersTest, TheSmallFittersFollowATallScreen) {
  Node& narrowed = AddNode().Sized({1080, 1920}).Add<CanvasChecker>().node();
  // 1080 / 2400 is 0.45, which is 0.8 of the 0.5625 of 1080 by 1920, and 0.8 * 1080 = 864.
  EXPECT_EQ(narrowed.Size(), (Vec2{864, 1920}));

  Node& moved = AddNode().SetActive(false);
  moved.Add<UICapsuleScalerMover>().OriginalResolution = {1080, 1920};
  // The screen is 480 taller than the original resolution, and the node moves by a quarter of
  // that.
  EXPECT_EQ(moved.SetActive(true).AnchoredPosition(), (Vec2{0, 120}));

  auto& canvas = AddNode().SetActive(false).Add<Canvas>();
  canvas.SetConstantScale(1);
  canvas.node().Add<CanvasRescaler>().isVertical = true;
  canvas.node().SetActive(true);
  // 2400 / 1920 = 1.25, applied to the constant scale of 1.
  EXPECT_EQ(canvas.ScaleFactor(), 1.25);
}

}  // namespace
}  // namespace quillet
