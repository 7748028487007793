/*
 * Feeds presses, moves and releases to overlapping, nested and scrolled buttons and checks which
 * of them react. Clicks and hover entries land in one list, heard, so its order and length also
 * prove that nothing else reacted. Input is queued first and takes effect as frames run.
 */
#include <gmock/gmock.h>

#include "platform/engine/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Stage.h"
#include "support/EngineTest.h"

namespace quillet {
namespace {

using testing::ElementsAre;

class Entered : public Component, public HoverHandler {
 public:
  // Keeps a reference, so the list must outlive the component.
  explicit Entered(std::vector<std::string>& names) : names_(names) {}
  void OnPointerEnter(const PointerEvent&) override { names_.push_back(node().Name()); }

 private:
  std::vector<std::string>& names_;
};

class PointerTest : public EngineTest {
 protected:
  static Node& AddCanvas(int order) {
    return Scenes::Active().AddChild("Canvas").Add<Canvas>(order).node();
  }
  Node& AddButton(Node& parent, const std::string& name) {
    Node& button = parent.AddChild(name).Sized({100, 100});
    // The child takes the hit while the button sits on its parent, so a click must bubble up to be
    // heard.
    button.AddChild("Face").Stretch().Add<HitArea>();
    button.Add<Button>().onClick.Add([this, name] { heard.push_back(name); });
    return button;
  }
  void Tap(const Node& node) {
    Input::Press(0, Stage::ScreenPosition(node));
    Input::Release(0);
    // A press and a release queued together take effect in successive frames, so one frame would
    // miss the click.
    Frames(2);
  }

  std::vector<std::string> heard;
};

TEST_F(PointerTest, AClickBubblesUpFromTheTopmostHitEvenWhileTimeStands) {
  Time::SetScale(0);
  Node& upper = AddButton(AddCanvas(2), "upper");
  Node& lower = AddButton(AddCanvas(1), "lower");
  Tap(lower);
  lower.Add<Canvas>(3);
  Tap(lower);
  // Both buttons share one spot, so the tap now falls through to the upper one.
  lower.Add<CanvasGroup>().SetBlocksHits(false);
  Tap(upper);
  EXPECT_THAT(heard, ElementsAre("upper", "lower", "upper"));
}

TEST_F(PointerTest, ACanvasInsideAnotherCanRiseAmongTheOverlayOnes) {
  Node& overlay = Scenes::Active().AddChild("Overlay");
  overlay.Add<Canvas>(10, Canvas::Space::kOverlay);
  AddButton(overlay, "overlay").Stretch();
  Node& nested = AddButton(AddCanvas(100), "nested").At(kCentre);
  // Overlay canvases lie above camera ones whatever their order, so 10 beats 100 here.
  Tap(nested);
  nested.Add<Canvas>(5, Canvas::Space::kOverlay);
  Tap(nested);
  nested.Get<Canvas>()->SetSortOrder(20);
  Tap(nested);
  EXPECT_THAT(heard, ElementsAre("overlay", "overlay", "nested"));
}

TEST_F(PointerTest, OneFastSwipeEntersEverythingOnItsWay) {
  Node& canvas = AddCanvas(0);
  for (int i = 0; i < 3; ++i) {
    const float x = 400.f * static_cast<float>(i - 1);
    AddButton(canvas, std::to_string(i)).At(kCentre, {x, 0}).Add<Entered>(heard);
  }
  Input::Press(0, Stage::ScreenPosition(canvas.Child(0)));
  Input::Move(0, Stage::ScreenPosition(canvas.Child(2)));
  Input::Release(0);
  Frames(1);
  EXPECT_TRUE(Input::PrimaryPressed());
  Frames(1);
  EXPECT_TRUE(Input::PrimaryReleased());
  // Pressed on one button and released on another, the swipe clicks neither; a click would add a
  // fourth name.
  EXPECT_THAT(heard, ElementsAre("0", "1", "2"));
}

TEST_F(PointerTest, AScrollViewClipsHitsTakesTheClickAwayAndSpringsBack) {
  Node& view = AddCanvas(0).AddChild("View").Sized({400, 400});
  view.Add<ClipMask>();
  auto& scroll = view.Add<ScrollView>();
  Node& content = view.AddChild("Content").Pivoted(kTop).At(kTop).Sized({400, 1000});
  scroll.content = content;
  const Node& inside = AddButton(content, "inside").At(kTop, {0, -100});
  // At 600 below the top, this button lies outside the view's 400, so the mask keeps the tap from
  // it.
  Tap(AddButton(content, "outside").At(kTop, {0, -600}));

  const Vec2 start = Stage::ScreenPosition(inside);
  Input::Press(0, start);
  // Position 1 is the content's top, so dragging down from there pulls it past its end. The drag
  // also cancels the click on release, which leaves the last tap as the only one heard.
  Input::Move(0, start - Vec2{0, 30});
  Frames(30);
  EXPECT_GT(scroll.NormalizedPosition(kVertical), 1.01f);
  Input::Release(0);
  Frames(120);
  EXPECT_NEAR(scroll.NormalizedPosition(kVertical), 1, 0.001f);

  Tap(inside);
  EXPECT_THAT(heard, ElementsAre("inside"));
}

}  // namespace
}  // namespace quillet
