/*
 * Runs a real engine frame by frame and checks when nodes, components, scenes and signals call
 * back, and in what order. Spies append their node's name and an event to one list that the
 * fixture owns, and the tests compare that list word for word. Loads, starts and updates happen
 * inside Engine::Frame, so a test sets up, runs frames and then reads the list. Taken empties it
 * in between, which keeps the calls of the set-up out of the comparison.
 */
#include <gmock/gmock.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Template.h"

namespace quillet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

// Writes down each hook that runs on it.
class Spy : public Component {
 public:
  explicit Spy(Calls& calls) : calls_(calls) {}
  Action onUpdate;

  // The name is read at the time of the call, so a node renamed before its hooks run is noted
  // under its new name.
  void Note(const std::string& what) { calls_.push_back(node().Name() + " " + what); }
  void Hear() { Note("heard"); }
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStart() override { Note("start"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }

 private:
  void Update() override {
    if (onUpdate) onUpdate();
  }

  Calls& calls_;
};

class ObjectsTest : public testing::Test {
 protected:
  void Frames(int count) {
    while (count-- > 0) engine.Frame(1 / 60.0);
  }
  Spy& AddSpy(Node& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<Spy>(calls);
  }
  Calls Taken() { return std::exchange(calls, {}); }

  // Declared before the engine and so destroyed after it: a hook that runs while the engine is
  // torn down still has a list to write to.
  Calls calls;
  Engine engine;
};

TEST_F(ObjectsTest, ASceneIsGoneBeforeItsSuccessorWakesAndAllWakeBeforeAnyStarts) {
  Scenes::Register("Game", [this](Node& scene) { AddSpy(AddSpy(scene, "a").node(), "b"); });
  Scenes::Load("Game");
  Frames(1);
  Taken();

  // The same name again still replaces the scene. The old tree is disabled as a whole before any
  // of it is destroyed; the new one is created and enabled node by node, parents first.
  Scenes::Load("Game");
  Frames(1);
  EXPECT_THAT(calls,
              ElementsAre("a disabled", "b disabled", "a destroyed", "b destroyed", "a created",
                          "a enabled", "b created", "b enabled", "a start", "b start"));
}

TEST_F(ObjectsTest, AHeldBackLoadWaitsAtNineTenthsAndKeptNodesSurviveIt) {
  Scenes::Register("Menu", [](Node& scene) { scene.AddChild("kept").AddChild("inner"); });
  Scenes::Register("Game", [](Node&) {});
  Scenes::Load("Menu");
  Frames(1);
  const Ref<Node> inner = Scenes::Active().Find("kept/inner");
  // Only the inner node is marked, yet its path is unchanged afterwards, so its parent has to
  // survive with it.
  inner->KeepAcrossScenes();

  const auto load = Scenes::LoadAsync("Game");
  load->allowActivation = false;
  Frames(5);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_EQ(Scenes::Active().Name(), "Menu");

  load->allowActivation = true;
  Frames(1);
  EXPECT_EQ(Scenes::Active().Name(), "Game");
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->Path(), "kept/inner");
}

TEST_F(ObjectsTest, ATemplateIsWholeBeforeItsHooksRun) {
  const Template build = [this](Node& parent) -> Node& {
    // The spy is added before the node has its final name, so a hook that ran at once would be
    // noted as "unnamed created".
    Spy& spy = AddSpy(parent, "unnamed");
    spy.node().SetName("named");
    return spy.node();
  };
  Node& copy = InstantiateInactive(build, Scenes::Active());
  EXPECT_THAT(calls, IsEmpty());
  // The first activation brings the creation that was held back; the later one only enables.
  copy.SetActive(true).SetActive(false).SetActive(true);
  EXPECT_THAT(calls,
              ElementsAre("named created", "named enabled", "named disabled", "named enabled"));
}

TEST_F(ObjectsTest, AComponentMayDestroyItsNodeInMidCall) {
  Spy& spy = AddSpy(Scenes::Active(), "a");
  const Ref<Spy> child = AddSpy(spy.node(), "b");
  child->onUpdate = [] { ADD_FAILURE() << "a destroyed component was updated"; };
  spy.onUpdate = [&] {
    // The child's Ref turns false at once, while the spy itself must stay readable until its own
    // update returns.
    spy.node().Destroy();
    EXPECT_FALSE(child);
    spy.Note("still readable");
  };
  Frames(2);
  // Being the last entry, it also shows that the hooks for disabling and destroying ran inside
  // Destroy and not after it.
  EXPECT_EQ(calls.back(), "a still readable");
  EXPECT_THROW(child->Hear(), std::logic_error);
}

TEST_F(ObjectsTest, AnExceptionInAHookIsReportedAndTheFrameGoesOn) {
  // Messages go to the same list as the hooks, which fixes their place among them.
  Log::OnMessage().Add([this](Log::Level, std::string_view text) { calls.emplace_back(text); });
  AddSpy(Scenes::Active(), "a").onUpdate = [] { throw std::runtime_error("oops"); };
  Spy& later = AddSpy(Scenes::Active(), "b");
  later.onUpdate = [&] { later.Hear(); };
  Taken();
  Frames(1);
  EXPECT_THAT(calls, ElementsAre("a start", "b start", "oops", "b heard"));
}

TEST_F(ObjectsTest, OnlyTheHostsSceneRunsWhilePaused) {
  for (Node* scene : {&Scenes::Active(), &Scenes::Host()}) {
    Spy& spy = AddSpy(*scene, scene->Name());
    // Capturing the reference captures the Spy it refers to, so the action stays valid after this
    // turn of the loop.
    spy.onUpdate = [&spy] { spy.Hear(); };
  }
  Frames(1);
  Taken();
  Application::NotifyPause(true);
  Frames(1);
  EXPECT_THAT(calls, ElementsAre("Host heard"));
}

TEST_F(ObjectsTest, SignalsFireFromASnapshotAndForgetListenersThatHaveEnded) {
  Spy& a = AddSpy(Scenes::Active(), "a");
  Spy& b = AddSpy(Scenes::Active(), "b");
  Spy& c = AddSpy(Scenes::Active(), "c");
  Signal<int> signal;
  // Takes a out during the firing, which still reaches a because it runs from the list as it stood
  // at the start.
  signal.Add([&] { signal.Remove(&a, &Spy::Hear); });
  signal.Add(&a, &Spy::Hear);
  signal.Add(&b, &Spy::Hear);
  signal.AddWhileEnabled(&c, &Spy::Hear);
  Taken();

  signal.Fire(1);
  EXPECT_THAT(calls, ElementsAre("a heard", "b heard", "c heard"));

  b.Destroy();
  // Being enabled again does not bring c's listener back.
  c.node().SetActive(false).SetActive(true);
  Taken();
  signal.Fire(2);
  EXPECT_THAT(calls, IsEmpty());
}

// A ladder of remote steps may add a listener for each of tens of thousands of steps.
TEST_F(ObjectsTest, SignalsGrowWithoutCopyingUnlessAFiringHoldsThem) {
  constexpr int kListeners = 100'000;
  Signal<> signal;
  int heard = 0;
  for (int added = 0; added < kListeners; ++added) signal.Add([&heard] { ++heard; });
  // The first addition copies the list that the firing holds and the second goes into that copy,
  // hence one copy for two additions.
  signal.Add([&signal, &heard] {
    for (int late = 0; late < 2; ++late) signal.Add([&heard] { heard += kListeners; });
  });
  EXPECT_EQ(signal.Copies(), 0u);

  signal.Fire();
  EXPECT_EQ(heard, kListeners);
  EXPECT_EQ(signal.Copies(), 1u);
  signal.Fire();
  // The second firing adds 100,000 from the first listeners and 200,000 from the two late ones, to
  // the 100,000 before. Two more were added meanwhile, so the count is 100,000 + 1 + 2 + 2.
  EXPECT_EQ(heard, 2 * kListeners + 2 * kListeners);
  EXPECT_EQ(signal.Count(), kListeners + 5u);
}

TEST(PerRunTest, StartsAfreshWithEachEngine) {
  static PerRun<int> lives{3};
  for (int run = 0; run < 2; ++run) {
    const Engine engine;
    // Without a reset the second run would count down from 2 and give 1.
    EXPECT_EQ(--*lives, 2);
  }
}

}  // namespace
}  // namespace quillet
