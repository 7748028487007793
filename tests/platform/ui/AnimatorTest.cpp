/*
 * Plays a small animator of two states, whose one-second state records its pose and its events, to
 * check how time, events and deactivation act on it.
 */
#include "platform/ui/Animator.h"

#include <gmock/gmock.h>

#include "platform/engine/Scenes.h"
#include "support/EngineTest.h"

namespace quillet {
namespace {

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    const auto note = [this](const char* what) { return [this, what] { events.push_back(what); }; };
    animator.AddState("hidden", {})
        .AddState("in", {.seconds = 1,
                         .pose = [this](float t) { pose = t; },
                         .events = {{0.5f, note("half")}, {1, note("end")}}})
        .AddTransition("hidden", "in", "active", true);
  }

  Animator& animator = Scenes::Active().AddChild("Panel").Add<Animator>();
  std::vector<std::string> events;
  float pose = -1;
};

TEST_F(AnimatorTest, ALongFrameSkipsNoEventAndRepeatsNone) {
  // One frame now covers far more than the state's single second, so both events fall into the
  // same step and must keep their order.
  animator.speed = 1000;
  animator.SetBool("active", true);
  Frames(3);
  EXPECT_THAT(events, testing::ElementsAre("half", "end"));
  EXPECT_EQ(pose, 1);
}

TEST_F(AnimatorTest, OnlyARealTimeAnimatorMovesWhileTimeStands) {
  Time::SetScale(0);
  animator.Play("in");
  Frames(15);
  // Play has set the pose to its start, from -1, though no time passes.
  EXPECT_EQ(pose, 0);
  animator.realTime = true;
  Frames(15);
  EXPECT_NEAR(pose, 0.25f, 0.001f);
}

TEST_F(AnimatorTest, DeactivationResetsStateAndBooleans) {
  animator.SetBool("active", true);
  Frames(5);
  // Unless this also cleared "active", the 90 frames that follow would play "in" to its end.
  animator.node().SetActive(false).SetActive(true);
  Frames(90);
  EXPECT_TRUE(animator.IsIn("hidden"));
  EXPECT_THAT(events, testing::IsEmpty());
}

}  // namespace
}  // namespace quillet
