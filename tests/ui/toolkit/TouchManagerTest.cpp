/*
 * Feeds one finger's touches into the manager and records the swipes, drags and holds it
 * announces. PressAndMove and Lift play a gesture frame by frame, since the manager reads the
 * input once a frame. Length, pace and mode decide what a gesture becomes, and the tests place
 * theirs on either side of the swipe length of 189 pixels.
 */
#include "ui/toolkit/TouchManager.h"

#include <gmock/gmock.h>

#include "platform/engine/Scenes.h"
#include "platform/engine/Screen.h"
#include "support/EngineTest.h"

namespace quillet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kStart{100, 500};

class TouchManagerTest : public EngineTest {
 protected:
  TouchManagerTest() {
    Screen::SetDpi(160);  // 3 cm are 189 pixels
    manager = Scenes::Active().AddChild("Touch").Add<TouchManager>();
    TouchManager::OnSwipeDetected->Add([this](Swipe swipe, Vec2) { swipes.push_back(swipe); });
    TouchManager::OnDrag->Add([this](Vec2, Vec2, DragType type) { drags.push_back(type); });
    TouchManager::OnHold->Add([this] { ++holds; });
  }

  // The finger travels in equal steps, one a frame, and stays down afterwards. With 0 frames it is
  // pressed and does not move, and the division is not reached.
  void PressAndMove(Vec2 travel, int frames) {
    Input::Press(0, kStart);
    Frames(1);
    for (int frame = 1; frame <= frames; ++frame) {
      Input::Move(0, kStart + travel * static_cast<float>(frame) / static_cast<float>(frames));
      Frames(1);
    }
  }
  void Lift() {
    Input::Release(0);
    Frames(2);
  }

  Ref<TouchManager> manager;
  std::vector<Swipe> swipes;
  std::vector<DragType> drags;
  int holds = 0;
};

TEST_F(TouchManagerTest, AQuickFlickIsASwipeAtTheLiftIfItIsLongEnough) {
  // 180 pixels fall short of the 189 needed and 190 just pass. The swipe is not announced until
  // the finger lifts.
  PressAndMove({180, 0}, 5);
  Lift();
  PressAndMove({190, 0}, 5);
  EXPECT_THAT(swipes, IsEmpty());
  Lift();
  EXPECT_THAT(swipes, ElementsAre(Swipe::Right));
  EXPECT_NEAR(manager->swipeVelocity.x, 190 * 0.1f, 0.01f);
  EXPECT_THAT(drags, IsEmpty());
}

TEST_F(TouchManagerTest, ASlowMovementIsADragThatBeginsOnceAndAFastOneIsSwallowed) {
  // 33 pixels a frame is too fast for a drag, and the gesture lasts too long for a swipe, so
  // nothing is announced.
  PressAndMove({400, 0}, 12);
  Lift();
  EXPECT_THAT(drags, IsEmpty());

  PressAndMove({100, 0}, 10);
  Frames(2);
  Lift();
  // Ten steps and two still frames give only three reports before the end: the early frames go by
  // before the drag is recognised.
  EXPECT_THAT(drags,
              ElementsAre(DragType::DragBegin, DragType::Drag, DragType::Drag, DragType::DragEnds));
  EXPECT_THAT(swipes, IsEmpty());
}

TEST_F(TouchManagerTest, AContinuousCheckReportsOneSwipeInMidMovement) {
  manager->Mode = TouchManagerMode::OnlySwipe;
  manager->ContinuousSwipeCheck = true;
  // At 10 pixels a frame the length is reached at step 19 at the earliest, well before the last
  // step. Negative y is down.
  PressAndMove({0, -300}, 30);
  EXPECT_THAT(swipes, ElementsAre(Swipe::Down));
  Lift();
  // The lift must not report the same movement again.
  EXPECT_THAT(swipes, ElementsAre(Swipe::Down));
}

TEST_F(TouchManagerTest, InDragModeAFlickIsADragAndACancelEndsIt) {
  manager->Mode = TouchManagerMode::OnlyDrag;
  // 150 pixels a frame would be a flick in another mode. Here the drag starts without delay, and a
  // cancelled touch closes it like a lift.
  PressAndMove({300, 0}, 2);
  Input::CancelAll();
  Frames(2);
  EXPECT_THAT(drags, ElementsAre(DragType::DragBegin, DragType::Drag, DragType::DragEnds));
  EXPECT_THAT(swipes, IsEmpty());
}

TEST_F(TouchManagerTest, OnlyAFingerThatNeverMovedHoldsAndOnlyOnce) {
  PressAndMove({5, 0}, 1);
  // Three seconds of rest do not make up for the 5 pixels moved before.
  Frames(180);
  Lift();
  EXPECT_EQ(holds, 0);

  PressAndMove({}, 0);
  // Stops in the frame of the hold, so that the small move comes right after it and the long rest
  // could show a second hold.
  for (int frame = 0; frame < 70 && holds == 0; ++frame) Frames(1);
  Input::Move(0, kStart + Vec2{5, 0});
  Frames(180);
  EXPECT_EQ(holds, 1);
}

TEST_F(TouchManagerTest, EachModeNamesItsDirections) {
  using enum TouchDirectionsForSwipe;
  // Travel here is far below the swipe length, as only its direction counts. With four directions,
  // (10, 5) at 27 degrees is Right but (10, 6) at 31 is already Up, so the border is not at 45.
  // The two-way modes look at the sign of one axis, and 0 on it gives None.
  const std::tuple<TouchDirectionsForSwipe, Vec2, Swipe> cases[] = {
      {eightDirections, {10, 3}, Swipe::Right},     {eightDirections, {10, 6}, Swipe::UpRight},
      {eightDirections, {-7, -7}, Swipe::DownLeft}, {fourDirections, {10, 5}, Swipe::Right},
      {fourDirections, {10, 6}, Swipe::Up},         {fourDirections, {0, 0}, Swipe::None},
      {horizontalDirections, {0, 9}, Swipe::None},  {horizontalDirections, {-1, 9}, Swipe::Left},
      {verticalDirections, {9, -1}, Swipe::Down},   {verticalDirections, {9, 1}, Swipe::Up},
  };
  for (const auto& [directions, travel, expected] : cases) {
    manager->touchDirectionsForSwipe = directions;
    EXPECT_EQ(manager->GetSwipeDirByTouch(travel), expected) << travel.x << ", " << travel.y;
  }
}

TEST_F(TouchManagerTest, ASecondManagerRemovesItselfButNotItsNode) {
  Node& other = Scenes::Active().AddChild("Other");
  // The new component is gone once added, so the reference that Add returns is not kept.
  other.Add<TouchManager>();
  EXPECT_FALSE(other.Get<TouchManager>());
  EXPECT_EQ(TouchManager::i(), manager.Get());
}

}  // namespace
}  // namespace quillet
