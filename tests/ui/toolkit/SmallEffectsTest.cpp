/*
 * Tries small visual components on one picture and reads the result from the image, its mesh or
 * its node. The picture starts inactive, so each test adds and configures its component first and
 * then activates the node. Animated effects are checked after a fixed number of frames, and the
 * expected values fit 60 frames a second.
 */
#include <gtest/gtest.h>

#include "platform/engine/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Stage.h"
#include "support/EngineTest.h"
#include "ui/toolkit/AnimShine.h"
#include "ui/toolkit/Bundle_Light_Spinner.h"
#include "ui/toolkit/ContentSizeFitterEx.h"
#include "ui/toolkit/SetDirty.h"
#include "ui/toolkit/UIButtonNotification.h"
#include "ui/toolkit/UIGradient_Anim.h"
#include "ui/toolkit/UIRayCastReciever.h"

namespace quillet {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class SmallEffectsTest : public EngineTest {
 protected:
  SmallEffectsTest() { node.SetActive(false); }

  UIGradient& AddGradient() {
    auto& gradient = node.Add<UIGradient>();
    gradient.m_color1 = kRed;
    gradient.m_color2 = kBlue;
    return gradient;
  }
  // Looks for a vertex exactly on the given corner of the mesh as drawn. If there is none it
  // returns kClear, which matches none of the expected colours.
  Color ColorAt(Vec2 corner) {
    for (const Vertex& vertex : image.MeshToDraw(1).vertices) {
      if (vertex.position == node.LocalRect().At(corner)) return vertex.color;
    }
    return kClear;
  }

  Node& canvas = Scenes::Active().AddChild("Canvas").Add<Canvas>().node();
  Node& node = canvas.AddChild("Picture").Sized({256, 128});
  Image& image = node.Add<Image>();
};

TEST_F(SmallEffectsTest, TheShinePausesSweepsRestsAtTheEndAndSweepsAgain) {
  auto& shine = node.Add<AnimShine>();
  shine.CicleDelay = 1;
  shine.animParam = {.MinShine = 0.25f, .MaxShine = 0.75f, .Duration = 0.5f, .MaxWidth = 1};
  node.SetActive(true);
  // The pause takes 60 frames, so nothing has moved at 55. Frame 75 is half way through the 30
  // frames of the sweep, and frame 135 is in the second pause, which ends at 150.
  Frames(55);
  EXPECT_EQ(image.ShineLocation(), 0.25f);
  Frames(20);
  EXPECT_NEAR(image.ShineLocation(), 0.5f, 0.04f);
  Frames(60);
  EXPECT_EQ(image.ShineLocation(), 0.75f);
  EXPECT_EQ(image.ShineWidth(), 0);

  shine.animParam.AnimWith = true;
  // Frame 166 is about half way through the second sweep, now with the width animated towards 1.
  Frames(31);
  EXPECT_NEAR(image.ShineWidth(), 0.5f, 0.1f);
}

TEST_F(SmallEffectsTest, TheLightTurnsInScaledTimeAndStartsOverWhenEnabled) {
  auto& spinner = node.Add<Bundle_Light_Spinner>();
  spinner.BackLightRT = node;
  node.SetActive(true);
  Frames(240);
  // 120 degrees in 240 frames is half a degree a frame.
  EXPECT_NEAR(node.Rotation(), 120, 3);
  Time::SetScale(0);
  Frames(30);
  EXPECT_NEAR(node.Rotation(), 120, 3);
  // Time still stands, so the 0 comes from enabling and not from further turning.
  node.SetActive(false).SetActive(true);
  EXPECT_NEAR(node.Rotation(), 0, 0.01f);

  // A turn of no length must not put an infinite or undefined angle on the node.
  spinner.AnimDuration = 0;
  Frames(1);
  EXPECT_TRUE(std::isfinite(node.Rotation()));
}

TEST_F(SmallEffectsTest, TheGradientIsMirroredAroundItsOffset) {
  UIGradient& gradient = AddGradient();
  node.Add<SetDirty>().m_graphic = image;
  node.SetActive(true);
  EXPECT_EQ(ColorAt(kBottomLeft), kBlue);
  EXPECT_EQ(ColorAt(kTopLeft), kRed);

  gradient.m_offset = 0.5f;
  image.SetColor(kRed);
  // Offset 0.5 moves the even mix of red and blue to the bottom, and multiplying by the image's
  // red removes the blue half.
  EXPECT_EQ(ColorAt(kBottomLeft), (Color{0.5f, 0, 0, 1}));

  // Without Multiply the gradient replaces the image's red, so full blue shows again.
  gradient.Multiply = false;
  gradient.m_offset = 0;
  gradient.m_angle = 90;
  // Setting the gradient's fields does not redraw the image. SetDirty does so in the next frame.
  Frames(1);
  EXPECT_NEAR(ColorAt(kTopLeft).b, 1, 0.001f);
  EXPECT_NEAR(ColorAt(kBottomRight).r, 1, 0.001f);
}

TEST_F(SmallEffectsTest, TheSheenSwapsItsColoursAtEachWrapInEitherDirection) {
  const UIGradient& gradient = AddGradient();
  auto& sheen = node.Add<UIGradient_Anim>();
  node.SetActive(true);
  Frames(90);
  EXPECT_NEAR(ColorAt(kBottomLeft).r, 0.5f, 0.02f);
  // Half way at frame 90 puts the wrap near 180, so 210 is just past it. Going back 60 frames
  // crosses it again and restores the colours.
  Frames(120);
  EXPECT_EQ(gradient.m_color1, kBlue);
  sheen.ReverseAnim = true;
  Frames(60);
  EXPECT_EQ(gradient.m_color1, kRed);

  sheen.SetAngle(0.75f);
  // The sheen's angle is a fraction of the range from -180 to 180: -180 + 0.75 * 360 = 90.
  EXPECT_EQ(gradient.m_angle, 90);
  EXPECT_EQ(sheen.angle(), 0.75f);
}

TEST_F(SmallEffectsTest, TheFitterStaysWithinItsLimits) {
  node.Add<LayoutElement>().SetPreferred({5000, 10});
  auto& fitter = node.Add<ContentSizeFitterEx>();
  fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::Fit::kPreferred;
  fitter.sizeMin = {0, 50};
  node.SetActive(true);
  Frames(1);
  // The preferred 5000 is cut to 1920 and the preferred 10 raised to the minimum of 50.
  EXPECT_EQ(node.Size(), (Vec2{1920, 50}));
}

TEST_F(SmallEffectsTest, TheBadgeChangesOnlyTheColoursItIsGiven) {
  auto& badge = node.Add<UIButtonNotification>();
  badge.background = image;
  badge.icon = node.AddChild("Icon").Add<Image>();
  badge.animator = node.Add<Animator>().AddState("idle", {}).AddState("shake", {});
  node.SetActive(true);
  // The missing first colour leaves the background white. The third goes to the icon.
  badge.SetButtonColors(std::nullopt, kBlue, kRed, /*animate=*/true);
  EXPECT_EQ(image.GetColor(), kWhite);
  EXPECT_EQ(badge.icon->GetColor(), kRed);
  EXPECT_TRUE(badge.animator->IsIn("shake"));
}

TEST_F(SmallEffectsTest, TheInvisibleReceiverIsHitWhereverItGrowsTo) {
  Node& area = canvas.AddChild("Area");
  Graphic& receiver = area.Add<UIRayCastReciever>();
  // The area does not reach this point until it is stretched over the canvas. The receiver must
  // follow that change of size.
  EXPECT_EQ(Stage::HitTest({5, 5}), nullptr);
  area.Stretch();
  EXPECT_EQ(Stage::HitTest({5, 5}), &receiver);
}

}  // namespace
}  // namespace quillet
