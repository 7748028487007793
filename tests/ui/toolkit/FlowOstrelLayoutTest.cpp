/*
 * Lays out equal children in a group of a given size and checks where each lands. The fixture adds
 * the children, LayOut forces a pass at once, and Place and RowCounts read the result back from
 * the children's offsets. Every child has a minimum of 60 by 20 and prefers 100 by 40, with gaps
 * of 10, so the expected numbers can be worked out by hand.
 */
#include "ui/toolkit/FlowOstrelLayout.h"

#include <gmock/gmock.h>

#include "platform/engine/Scenes.h"
#include "support/EngineTest.h"

namespace quillet {
namespace {

using testing::ElementsAre;

class FlowOstrelLayoutTest : public EngineTest {
 protected:
  FlowOstrelLayoutTest() {
    flow.spacing = {10, 10};
    flow.alignment = kTopLeft;
  }

  void AddChildren(int count) {
    for (int i = 0; i < count; ++i) {
      group.AddChild("Item").Add<LayoutElement>().SetMin({60, 20}).SetPreferred({100, 40});
    }
  }
  void LayOut(Vec2 size) { Layout::ForceNow(group.Sized(size)); }
  // From the group's top left corner, downwards.
  Rect Place(size_t index) const {
    const Node& child = group.Child(index);
    return {child.OffsetMin().x, -child.OffsetMax().y, child.Size().x, child.Size().y};
  }
  // A new row is counted when a child's top differs from that of the child before it, so this
  // suits rows of children with level tops, not columns.
  std::vector<int> RowCounts() const {
    std::vector<int> counts;
    for (size_t i = 0; i < group.ChildCount(); ++i) {
      if (i == 0 || Place(i).y != Place(i - 1).y) counts.push_back(0);
      ++counts.back();
    }
    return counts;
  }

  Node& group = Scenes::Active().AddChild("Flow");
  Ostrel::UI::FlowOstrelLayout& flow = group.Add<Ostrel::UI::FlowOstrelLayout>();
};

TEST_F(FlowOstrelLayoutTest, WrapsInsideItsPaddingAndAsksForTheRoomItNeeds) {
  AddChildren(5);
  flow.padding = Insets::All(5);
  // The padding leaves 330: three children need 3 * 100 + 2 * 10 = 320, a fourth would need 430.
  // Child 4 is second in row two, at 5 + 110 across and 5 + 50 down.
  LayOut({340, 200});
  EXPECT_THAT(RowCounts(), ElementsAre(3, 2));
  EXPECT_EQ(Place(4), (Rect{115, 55, 100, 40}));
  EXPECT_EQ(Layout::Measure(group, kHorizontal).min, 330);
  EXPECT_EQ(Layout::Measure(group, kVertical).preferred, 100);

  // Without any width the children share one row instead of taking a row each.
  LayOut({0, 200});
  EXPECT_THAT(RowCounts(), ElementsAre(5));

  flow.isVertical = true;
  // The inner height of 90 holds two children and a gap, so child 4 opens the third column at 5 +
  // 2 * 110.
  LayOut({340, 100});
  EXPECT_EQ(Place(3), (Rect{115, 55, 100, 40}));
  EXPECT_EQ(Place(4), (Rect{225, 5, 100, 40}));
}

TEST_F(FlowOstrelLayoutTest, ClampedChildrenShrinkOnBothAxesBeforeTheyOverflow) {
  AddChildren(5);
  flow.clampChildWidth = flow.clampChildHeight = true;
  // Rows break by minimum width: three need 200, four would need 270. The first row then shrinks
  // to 3 * 80 + 20 = 260, while the second fits at 100 each. Two rows of 30 and a gap fill the
  // height of 70.
  LayOut({260, 70});
  EXPECT_THAT(RowCounts(), ElementsAre(3, 2));
  EXPECT_EQ(Place(2), (Rect{180, 0, 80, 30}));
  EXPECT_EQ(Place(4), (Rect{110, 40, 100, 30}));
}

TEST_F(FlowOstrelLayoutTest, LeftOverChildrenGoToTheSideOfTheAlignment) {
  AddChildren(7);
  flow.redistributeChild = true;
  const auto rowsWhen = [this](Vec2 alignment) {
    flow.alignment = alignment;
    LayOut({330, 400});
    return RowCounts();
  };
  // Seven children make three rows of two with one left over, and the alignment picks the row that
  // gets it.
  EXPECT_THAT(rowsWhen(kTop), ElementsAre(3, 2, 2));
  EXPECT_THAT(rowsWhen(kCentre), ElementsAre(2, 3, 2));
  EXPECT_THAT(rowsWhen(kBottom), ElementsAre(2, 2, 3));
  AddChildren(1);
  // Two left over cannot be centred in three rows, so they go to the upper ones.
  EXPECT_THAT(rowsWhen(kCentre), ElementsAre(3, 3, 2));
  AddChildren(3);
  EXPECT_THAT(rowsWhen(kCentre), ElementsAre(3, 3, 3, 2));
}

TEST_F(FlowOstrelLayoutTest, SpareRoomGoesToFlexibleChildrenOrToTheGaps) {
  AddChildren(3);
  flow.alignment = kTop;
  group.Child(0).Get<LayoutElement>()->SetFlexible({1, 0});
  LayOut({300, 200});
  // The row needs 210 of 300, and the flexible child takes the spare 90.
  EXPECT_EQ(Place(0), (Rect{0, 0, 190, 40}));

  flow.expandWidth = flow.expandHeight = true;
  LayOut({300, 200});
  // Expanding puts the spare room into the gaps instead: 100 between the two columns, and the last
  // row moves down to 200 - 40. A child alone in its row is centred.
  EXPECT_EQ(Place(1), (Rect{200, 0, 100, 40}));
  EXPECT_EQ(Place(2), (Rect{100, 160, 100, 40}));
}

TEST_F(FlowOstrelLayoutTest, AScaledChildTakesItsScaledRoom) {
  AddChildren(2);
  flow.useChildScale = true;
  group.Child(0).SetScale({2, 0});
  LayOut({400, 200});
  // Size is given before scaling: 100 at scale 2 takes up 200, so the next child starts at 210. An
  // axis scaled to 0 gets size 0.
  EXPECT_EQ(group.Child(0).Size(), (Vec2{100, 0}));
  EXPECT_EQ(Place(1).x, 210);
}

}  // namespace
}  // namespace quillet
