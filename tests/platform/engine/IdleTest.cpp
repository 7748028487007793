/*
 * Checks how long the engine says it may rest before the next frame has work. Engine::IdleSeconds
 * takes the earliest need among routines, tasks, components, animators and posted actions: 0 means
 * now and Time::kForever means nothing is due. Most tests set up one such need, run frames until
 * it has started, and then ask.
 */
#include <gmock/gmock.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Service.h"
#include "platform/ui/Animator.h"

namespace quillet {
namespace {

constexpr double kFrame = 1 / 60.0;

// A per-frame hook that says nothing of when it has work.
struct Polling : Component {
  void Update() override {}
};

class IdleTest : public testing::Test {
 protected:
  IdleTest() { Time::SetFixedStep(0); }

  void Frames(int count) {
    while (count-- > 0) engine.Frame(kFrame);
  }
  Routine Forever() {
    while (true) co_await NextFrame();
  }

  Engine engine;
  // The order of these members matters: owner is added to node, and members are initialised as
  // declared.
  Node& node = Scenes::Active().AddChild("node");
  Component& owner = node.Add<Component>();
};

TEST_F(IdleTest, TheEarliestClockWaitIsTheDeadlineInRealTime) {
  EXPECT_EQ(engine.IdleSeconds(), 0) << "a component has still to start";
  Frames(1);
  EXPECT_EQ(engine.IdleSeconds(), Time::kForever);
  owner.StartRoutine(After(Seconds(3), nullptr));
  StartTask(After(RealSeconds(2), nullptr));
  Frames(1);  // started before it, both have waited a frame
  // One frame of 1/60 s has passed, so the 2 s real wait has about 1.983 s left and comes before
  // the 3 s one.
  EXPECT_NEAR(engine.IdleSeconds(), 2 - kFrame, 1e-4);

  Time::SetScale(4);  // the scaled 3 s now end first
  // At four times the speed the remaining 2.983 s pass in about 0.746 real seconds.
  EXPECT_NEAR(engine.IdleSeconds(), (3 - kFrame) / 4, 1e-4);
  // Scaled time stands still, so its wait can never end and the real one is the deadline again.
  Time::SetScale(0);
  EXPECT_NEAR(engine.IdleSeconds(), 2 - kFrame, 1e-4);

  const auto quiet = [] { return 0.5; };
  // The condition comes with its own estimate of when to look again, so it need not be asked each
  // frame as a plain Until is.
  owner.StartRoutine(After(UntilDue([] { return false; }, quiet), nullptr));
  EXPECT_EQ(engine.IdleSeconds(), 0.5);
}

TEST_F(IdleTest, AnythingUnsureMeansNow) {
  const std::vector<std::pair<const char*, std::function<void(Node&)>>> cases = {
      {"a routine waiting for the next frame",
       [this](Node& place) { place.Add<Component>().StartRoutine(Forever()); }},
      {"a routine waiting for a condition",
       [](Node& place) {
         place.Add<Component>().StartRoutine(After(Until([] { return false; }), nullptr));
       }},
      {"a hook that says nothing", [](Node& place) { place.Add<Polling>(); }},
      {"a clip playing",
       [](Node& place) {
         auto& animator = place.Add<Animator>();
         animator.AddState("rest", {}).AddState("pulse", {.seconds = 1, .next = "rest"});
         animator.Play("pulse");
       }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    // Lets the place destroyed in the last round go, so that a zero below comes from this case
    // alone.
    Frames(2);
    ASSERT_GT(engine.IdleSeconds(), 0);
    Node& place = node.AddChild(what);
    make(place);
    // A component still to start gives 0 by itself; after this frame the zero must come from what
    // it does.
    Frames(1);
    EXPECT_EQ(engine.IdleSeconds(), 0);
    place.Destroy();
  }
  Frames(1);
  PostToMainThread([] {});
  EXPECT_EQ(engine.IdleSeconds(), 0);
  Frames(1);
  EXPECT_GT(engine.IdleSeconds(), 0);
}

TEST_F(IdleTest, AClipAtItsEndHasNothingToDoUntilTold) {
  auto& animator = node.Add<Animator>();
  animator.AddState("rest", {}).AddState("pulse", {.seconds = 0.5f, .next = "rest"});
  animator.AddTransition("rest", "pulse", "go", true);
  Frames(2);
  EXPECT_EQ(engine.IdleSeconds(), Time::kForever);
  animator.SetBool("go", true);
  // The transition's condition is met but not yet taken, which is work for the next frame.
  EXPECT_EQ(engine.IdleSeconds(), 0);
  Frames(1);
  EXPECT_TRUE(animator.IsIn("pulse"));
  animator.SetBool("go", false);
  EXPECT_EQ(engine.IdleSeconds(), 0);
  // The clip lasts 0.5 s, or 30 frames, so 40 carry it past its end and back to rest.
  Frames(40);
  EXPECT_TRUE(animator.IsIn("rest"));
  EXPECT_EQ(engine.IdleSeconds(), Time::kForever);
}

TEST_F(IdleTest, APauseLeavesTheGamesWaitsOut) {
  owner.StartRoutine(Forever());
  Frames(1);
  EXPECT_EQ(engine.IdleSeconds(), 0);
  Application::NotifyPause(true);
  // The routine still waits for its next frame, but while paused it does not count.
  EXPECT_EQ(engine.IdleSeconds(), Time::kForever);
  Application::NotifyPause(false);
}

TEST_F(IdleTest, ARestCountsInFullWhereAStallIsCut) {
  const RoutineHandle wait = owner.StartRoutine(After(Seconds(3), nullptr));
  // Given no rest, the long frame is taken for a stall and cut to 0.1 s, so the 3 s wait goes on.
  engine.Frame(3.5);
  EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);
  EXPECT_TRUE(wait);
  // Of these 3.5 s, 3.45 were rest, which leaves 0.05 s of frame, under the cut. The full time
  // counts and ends the wait.
  engine.Frame(3.5, 3.45);
  EXPECT_FLOAT_EQ(Time::Delta(), 3.5f);
  EXPECT_FALSE(wait);
}

}  // namespace
}  // namespace quillet
