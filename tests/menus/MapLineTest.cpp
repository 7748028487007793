#include <gtest/gtest.h>

#include "menus/levelmap/MapLine.h"
#include "platform/engine/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Polyline.h"
#include "support/EngineTest.h"

namespace quillet {
namespace {

// A path drawn on a screen canvas, as a page of the map draws it.
class MapLineTest : public EngineTest {
 protected:
  MapLineTest() {
    node.SetActive(false);
    node.Add<Polyline>();
    node.Add<CatmullRomSpline>().points = {{0, 0}, {1080, 0}, {1080, 1920}};
  }
  Polyline& Line() { return *node.Get<Polyline>(); }

  Node& canvas = Scenes::Active().AddChild("Canvas").Add<Canvas>().node();
  Node& node = canvas.AddChild("Path").Sized({540, 960});
};

TEST_F(MapLineTest, ScalesThePathFromItsReferenceScreenToItsRectangle) {
  MapLine& line = node.Add<MapLine>();
  node.SetActive(true);
  EXPECT_EQ(Line().Points(), (std::vector<Vec2>{{0, 0}, {540, 0}, {540, 960}}));

  line.OriginalResolution = {};  // taken from the screen, which is upright
  node.SetSize({1080, 960});
  line.ResetTheLineOnEnable();
  EXPECT_EQ(line.OriginalResolution, (Vec2{1080, 1920}));
  EXPECT_EQ(Line().Points().back(), (Vec2{1080, 960}));
  EXPECT_FLOAT_EQ(CatmullRomSpline::GetDistance(Line().Points()), 1080 + 960);
}

TEST_F(MapLineTest, TheDotsWrapAroundThePathEitherWay) {
  node.Add<MapLine>();
  auto& dots = node.Add<MapLineAnimated>();
  dots.Animate = true;
  dots.speed = 60 * 100;  // 100 a frame, on a path 1500 long
  node.SetActive(true);
  Frames(16);
  EXPECT_NEAR(Line().DotOffset(), 100, 1e-2);  // 1600, once round

  dots.direction = AnimateLine2DDirection::Backwards;
  dots.StartAnimating();
  Frames(3);
  EXPECT_NEAR(Line().DotOffset(), 1300, 1e-2);  // 0, then below it: back from the end

  dots.Animate = false;
  Frames(3);
  EXPECT_NEAR(Line().DotOffset(), 1300, 1e-2);
}

}  // namespace
}  // namespace quillet
