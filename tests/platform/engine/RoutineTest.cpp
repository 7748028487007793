/*
 * Starts coroutines on a component or as free tasks and counts, frame by frame, how far they get.
 * The steps counter is the shared evidence: CountFrames adds to it on each resumption, Call only
 * once its inner routine has returned. Handles turn false when their routine is over, however it
 * ended.
 */
#include <gmock/gmock.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scenes.h"

namespace quillet {
namespace {

class RoutineTest : public testing::Test {
 protected:
  void Frames(int count) {
    while (count-- > 0) engine.Frame(1 / 60.0);
  }
  // The action is taken by value so that the coroutine's frame owns it; a reference to a temporary
  // would dangle after the first wait.
  Routine CountFrames(Action eachFrame = nullptr) {
    while (true) {
      ++steps;
      if (eachFrame) eachFrame();
      co_await NextFrame();
    }
  }
  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("oops");
  }
  Routine Call(Routine inner) {
    co_await inner;
    ++steps;
  }
  Action Step() {
    return [this] { ++steps; };
  }

  Engine engine;
  Component& owner = Scenes::Active().AddChild("parent").AddChild("owner").Add<Component>();
  int steps = 0;
};

TEST_F(RoutineTest, SecondsAreScaledOnANodeAndRealInATask) {
  // At scale 0 only the task gets through its 60 frames; this one needs another 60 once the scale
  // is 1.
  const RoutineHandle scaled = owner.StartRoutine(After(Seconds(1), nullptr));
  const RoutineHandle task = StartTask(After(Seconds(1), nullptr));
  Time::SetScale(0);
  Time::SetFixedStep(0);
  Frames(59);
  EXPECT_TRUE(task);
  Frames(1);
  EXPECT_FALSE(task);

  Time::SetScale(1);
  Frames(59);
  EXPECT_TRUE(scaled);
  Frames(1);
  EXPECT_FALSE(scaled);
}

TEST_F(RoutineTest, OnlyTheWaitForTheEndOfTheFrameEndsInItsOwnFrame) {
  bool ended = false;
  // All three start within frame 1, but a wait of no seconds and a condition already true still
  // last until frame 2.
  owner.StartRoutine(After(NextFrame(), [&] {
    owner.StartRoutine(After(Seconds(0), Step()));
    owner.StartRoutine(After(Until([] { return true; }), Step()));
    owner.StartRoutine(After(EndOfFrame(), [&] { ended = true; }));
  }));
  Frames(1);
  EXPECT_TRUE(ended);
  EXPECT_EQ(steps, 0);
  Frames(1);
  EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, DiesWithItsNodesActivityButNotWithItsComponents) {
  owner.StartRoutine(CountFrames());
  owner.SetEnabled(false);
  Frames(1);
  // One step at the start itself and one in the frame, although the component is disabled.
  EXPECT_EQ(steps, 2);

  owner.node().Parent()->SetActive(false);
  EXPECT_FALSE(owner.StartRoutine(CountFrames()));
  owner.node().Parent()->SetActive(true);
  Frames(1);
  EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, MayStopItselfOrDestroyItsNodeFromAnInnerRoutine) {
  RoutineHandle self;
  // The first Stop runs inside StartRoutine, before self is assigned, and so stops nothing. The
  // second, in the next frame, ends both routines, and Call never adds its step.
  self = owner.StartRoutine(Call(CountFrames([&] { self.Stop(); })));
  Frames(3);
  EXPECT_EQ(std::exchange(steps, 0), 2);

  owner.StartRoutine(Call(CountFrames([&] {
    if (steps == 2) owner.node().Destroy();
  })));
  Frames(3);
  EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, AnExceptionEndsItsCallersAndIsReportedOnce) {
  std::vector<std::string> log;
  Log::OnMessage().Add([&](Log::Level, std::string_view text) { log.emplace_back(text); });
  const RoutineHandle failing = owner.StartRoutine(Call(Fail()));
  // Waiting on a routine that fails still comes to an end.
  const RoutineHandle waiter = StartTask(After(failing, nullptr));
  Frames(2);
  EXPECT_THAT(log, testing::ElementsAre("oops"));
  EXPECT_EQ(steps, 0);
  EXPECT_FALSE(waiter);
}

}  // namespace
}  // namespace quillet
