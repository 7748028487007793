/*
 * Builds small node trees in the active scene and checks how layout sizes and places them. A
 * resize or a deactivated child shows only after a layout pass, so the tests run a frame or force
 * the pass before they measure.
 */
#include <gtest/gtest.h>

#include "platform/engine/Scenes.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Stage.h"
#include "support/EngineTest.h"

namespace quillet {
namespace {

using LayoutTest = EngineTest;

TEST_F(LayoutTest, CanvasesFollowTheScreenInBothSpaces) {
  for (const auto space : {Canvas::Space::kCamera, Canvas::Space::kOverlay}) {
    Screen::Resize({540, 1080});
    Node& canvas = Scenes::Active().AddChild("Canvas").Add<Canvas>(0, space).node();
    const Node& corner = canvas.AddChild("Corner").At(kTopRight, {-100, -100});
    EXPECT_LT(Distance(Stage::ScreenPosition(corner), {490, 1030}), 0.01f);

    Screen::Resize({1920, 1080});
    Frames(1);
    EXPECT_LT(Distance(Stage::ScreenPosition(corner), {1820, 980}), 0.01f);
    // Overlay world units are screen pixels; the camera's count from the centre, 108 pixels each:
    // 1820 - 960 = 860.
    const Vec2 world = space == Canvas::Space::kOverlay ? Vec2{1820, 980} : Vec2{860, 440} / 108;
    EXPECT_LT(Distance(corner.WorldPosition(), world), 0.01f);
  }
}

TEST_F(LayoutTest, ARowSharesItsRoomByMinimumPreferenceAndFlexibility) {
  Node& row = Scenes::Active().AddChild("Row");
  row.Add<LinearLayout>(kHorizontal, 10).controlWidth = true;
  row.AddChild("Fixed").Add<LayoutElement>().SetSizes(kHorizontal, {50, 100, 0});
  row.AddChild("Flexible").Add<LayoutElement>().SetSizes(kHorizontal, {50, 200, 1});
  // At 50 both keep their minimum and spill over. At 210 the gap leaves 200, so 100 is spare where
  // 50 and 150 are wanted, and each gets half. At 510 the flexible one takes all beyond the
  // preferences.
  for (const auto [width, fixed, flexible] :
       {std::array{50.f, 50.f, 50.f}, {210, 75, 125}, {510, 100, 400}}) {
    row.SetSize({width, 40});
    Frames(1);
    EXPECT_FLOAT_EQ(row.Child(0).Size().x, fixed);
    EXPECT_FLOAT_EQ(row.Child(1).Size().x, flexible);
    EXPECT_FLOAT_EQ(row.Child(1).WorldBounds().x - row.Child(0).WorldBounds().Max().x, 10);
  }
}

TEST_F(LayoutTest, AFitterFollowsTheActiveCellsOfItsGrid) {
  Node& grid = Scenes::Active().AddChild("Grid").Sized({250, 0});
  grid.Add<GridLayout>().spacing = {10, 10};
  grid.Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::kPreferred;
  for (int i = 0; i < 3; ++i) grid.AddChild("Cell");
  Layout::ForceNow(grid);
  // Two columns fit in 250, so three cells make two rows: 100 + 10 + 100.
  EXPECT_EQ(grid.Size().y, 210);
  grid.Child(0).SetActive(false);
  Frames(1);
  EXPECT_EQ(grid.Size().y, 100);
}

}  // namespace
}  // namespace quillet
