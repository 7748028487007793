/*
 * Checks when a panel's enter callbacks run, and where a scroll view puts its content to centre an
 * item.
 */
#include <gmock/gmock.h>

#include "platform/engine/Scenes.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ScrollView.h"
#include "support/EngineTest.h"
#include "ui/toolkit/ScrollRectEnsureVisible.h"
#include "ui/toolkit/Template_Animation_UIPanel.h"

namespace quillet {
namespace {

using testing::ElementsAre;
using PanelsTest = EngineTest;

TEST_F(PanelsTest, EnterCallbacksRunOnceAndOneSetMeanwhileWaitsForTheNextEnd) {
  Node& node = Scenes::Active().AddChild("Panel").SetActive(false);
  auto& animator = node.Add<Animator>();
  auto& panel = node.Add<Template_Animation_UIPanel>();
  std::vector<int> heard;
  panel.OnAnimationEnds.Add([&] { heard.push_back(0); });
  // This callback registers another one while the callbacks of the first end are running. The new
  // one has to wait for the second end, or 2 would be heard before it.
  panel.StartEnterAnimation([&] { panel.StartEnterAnimation([&] { heard.push_back(2); }); });
  panel.StartEnterAnimation([&] { heard.push_back(1); });
  // The request is kept while the node is inactive and reaches the animator once the node is
  // active.
  Frames(2);
  EXPECT_FALSE(animator.GetBool("active"));
  node.SetActive(true);
  Frames(1);
  EXPECT_TRUE(animator.GetBool("active"));

  for (int end = 0; end < 3; ++end) panel.Animator_FireInEnds();
  // End one gives 1 and then the lasting listener's 0, end two gives 2 and 0, and end three finds
  // no callback left.
  EXPECT_THAT(heard, ElementsAre(1, 0, 2, 0, 0));
}

TEST_F(PanelsTest, CentringOnAnItemTwiceChangesNothing) {
  Node& view = Scenes::Active().AddChild("View").Sized({100, 100}).At(kCentre, {30, 0});
  Node& content = view.AddChild("Content").Sized({1000, 100}).At(kCentre, {70, 5});
  for (int i = -2; i <= 2; ++i) content.AddChild("Item").At(kCentre, {i * 100.f, 20});
  view.Add<ScrollView>().content = content;
  auto& row = view.Add<ScrollRectEnsureVisible>();
  row._MaskTransform = view;
  row._LockX = false;
  row._LockY = true;
  row.alphaMaskSize = 200;

  for (int call = 0; call < 2; ++call) {
    // Child 3 sits at x = 100 in the content, so the content moves to -100 whatever its own start
    // or the view's offset of 30. The locked y keeps its 5.
    row.CenterOnItem(content.Child(3));
    EXPECT_EQ(content.LocalPosition(), (Vec2{-100, 5}));
  }
  std::vector<float> nearness;
  row.CheckAlpha([&](int, Node&, float value) { nearness.push_back(value); });
  // Five items yield three values, so the callback does not run for each item.
  EXPECT_THAT(nearness, ElementsAre(0, 0.5, 1));
}

}  // namespace
}  // namespace quillet
