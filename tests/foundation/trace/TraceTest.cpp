/*
 * Checks that traces made before the cloud is up are held back and then delivered in order, that a
 * cloud which cannot start leaves the game usable, and that focus and memory changes reach the
 * crash report. StartCloud adds the module that lets the waiting messages out, so a test provides
 * its cloud service before that call and reads the results after it. The last test turns to game
 * events and their listeners.
 */
#include "foundation/trace/Trace.h"

#include <thread>

#include "foundation/events/GameFlowEvents.h"
#include "foundation/trace/CrashlyticsOstrelManager.h"
#include "foundation/trace/Firebase_Template.h"
#include "platform/services/Cloud.h"
#include "support/EngineTest.h"

namespace quillet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct MissingCloud : Cloud {
  void CheckAndFixDependencies(std::function<void(int)> answer) override {
    // The answer is posted, not given inside the call, and is a code other than kAvailable.
    PostToMainThread([answer] { answer(kAvailable + 1); });
  }
  std::string DefaultApp() const override { return {}; }
};

class TraceTest : public EngineTest {
 protected:
  void StartCloud() {
    Scenes::Active().Add<Firebase_Template>().Initialize([this] { ready = true; });
    Wait(0.2);
  }
  bool ready = false;
};

TEST_F(TraceTest, CallsFromAnyThreadWaitInOrderForTheCloud) {
  Trace::Report("first");
  // Neither this plain log nor the assertion that holds leaves a breadcrumb. The broken assertion
  // goes to the reported errors instead.
  Trace::Log("nowhere");
  Trace::LogWarningFormat("number {}", 2);
  Trace::Assert(true, "holds");
  Trace::Assert(false, "broken");
  // Joining at once fixes the order: the worker's two messages are queued before the test goes on.
  std::jthread([] {
    Trace::Report("third");
    Trace::Report("fourth");
  }).join();
  // Passing frames alone must not release the messages; only the cloud's answer does.
  Frames(5);
  EXPECT_THAT(Breadcrumbs(), IsEmpty());

  int notices = 0;
  Firebase_Template::OnDependenciesValid->Add([&] { ++notices; });
  StartCloud();
  EXPECT_THAT(Breadcrumbs(),
              ElementsAre("first", StartsWith("Warning: number 2\n"), "third", "fourth"));
  EXPECT_THAT(ReportedErrors(), ElementsAre("broken"));
  EXPECT_TRUE(ready);
  EXPECT_EQ(notices, 1);
}

TEST_F(TraceTest, WithoutACloudNothingIsSentButTheModuleIsReady) {
  ProvideService<Cloud>(std::make_shared<MissingCloud>());
  StartCloud();
  Trace::LogError("unheard");
  // Initialisation has to call back even when the cloud is unavailable, or whatever waits for this
  // module would hang.
  EXPECT_TRUE(ready);
  EXPECT_THAT(ReportedErrors(), IsEmpty());
}

TEST_F(TraceTest, TheCrashReportFollowsFocusAndMemory) {
  Scenes::Active().Add<CrashlyticsOstrelManager>();
  StartCloud();
  Application::NotifyFocus(false);
  Application::OnMemoryUsage().Fire(Application::MemoryUsage::kCritical);
  EXPECT_THAT(Breadcrumbs(), ElementsAre("App Paused", "Memory Critical"));
  EXPECT_EQ(Calls("crash", "key").back().Dump(), R"({"key":"is_background","value":"True"})");
}

using GEventTest = EngineTest;

TEST_F(GEventTest, AnEventFiresOnceAndAListenersExceptionReachesTheFirer) {
  std::vector<std::string> heard;
  GEvent_GF_SceneChange::RegisterListener(
      [&](const GEvent_GF_SceneChange& event) { heard.push_back(event.sceneName); });
  // The exception leaves FireEvent at this listener, so the one registered after it is not
  // reached. The event still counts as fired: a second attempt throws logic_error and nobody hears
  // it.
  GEvent_GF_SceneChange::RegisterListener([] { throw std::runtime_error("oops"); });
  GEvent_GF_SceneChange::RegisterListener([&] { heard.emplace_back("too late"); });

  GEvent_GF_SceneChange event{.sceneName = "Game"};
  EXPECT_THROW(event.FireEvent(), std::runtime_error);
  EXPECT_THROW(event.FireEvent(), std::logic_error);
  EXPECT_THAT(heard, ElementsAre("Game"));
}

}  // namespace
}  // namespace quillet
