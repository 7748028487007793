/*
 * Checks where a radial layout puts four 40 by 40 children of a 400 by 300 ring, and what sizes it
 * gives them. The constructor runs the first pass by hand; afterwards each Set must lead to a new
 * one, since the tests never ask for it.
 */
#include "game/level/wheel/UIRadialLayout.h"

#include "platform/ui/Layout.h"
#include "support/EngineTest.h"

namespace quillet {
namespace {

class UIRadialLayoutTest : public EngineTest {
 protected:
  UIRadialLayoutTest() {
    for (int i = 0; i < 4; ++i) ring.AddChild("Child").Sized({40, 40});
    layout.radius = 100;
    layout.customRebuild = true;
    layout.CalculateRadial();
  }
  void ExpectAt(size_t child, Vec2 place) const {
    EXPECT_LT(Distance(ring.Child(child).LocalPosition(), place), 0.01f) << "child " << child;
  }

  Node& ring = Scenes::Persistent().AddChild("Ring").Sized({400, 300});
  UIRadialLayout& layout = ring.Add<UIRadialLayout>();
};

TEST_F(UIRadialLayoutTest, TheChildrenThatCountShareTheArc) {
  ExpectAt(1, {0, 100});
  layout.Set(&UIRadialLayout::clockwise, true);
  ExpectAt(1, {0, -100});

  ring.Child(1).SetActive(false);
  ring.Child(2).Add<LayoutElement>().SetIgnored(true);
  layout.Set(&UIRadialLayout::minAngle, 90);
  ExpectAt(0, {0, 100});
  ExpectAt(3, {100, 0});
}

// Half the ring's height is 150 and half a child is 20, so at radius 150 child 1 moves in to 130.
// Half the width is 200, so child 0 fits.
TEST_F(UIRadialLayoutTest, OnlyAChildThatWouldStickOutIsPulledIn) {
  layout.Set(&UIRadialLayout::radius, 150);
  ExpectAt(0, {150, 0});
  ExpectAt(1, {0, 130});
}

TEST_F(UIRadialLayoutTest, SizesFollowTheStepTheRadiusOrTheNumberOfChildren) {
  layout.expandChildWidth = layout.expandChildHeight = true;
  layout.Set(&UIRadialLayout::childHeightFromRadius, true);
  EXPECT_LT(Distance(ring.Child(0).Size(), {90, 25}), 0.01f);
  layout.Set(&UIRadialLayout::childWidthRelativeToParent, true);
  EXPECT_FLOAT_EQ(ring.Child(0).Size().x, 400 * 0.2f * 7 / 4);
}

}  // namespace
}  // namespace quillet
