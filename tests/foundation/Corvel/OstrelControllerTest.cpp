/*
 * Runs the real OstrelController on made-up modules and checks the order, the timing and the
 * reports of a start. Declare registers a ScriptedModule, whose script decides when to call back:
 * at once, later or never. StartLoader then provides the settings and adds the controller to the
 * scene. The outcome is read from the context's ready list, the breadcrumbs and the reported
 * errors.
 */
#include "foundation/Corvel/OstrelController.h"

#include "foundation/Corvel/BasicModules.h"
#include "support/FoundationTest.h"

namespace quillet {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using InitType = OstrelLinker::InitType;
using Script = std::function<void(const OstrelInitParameters&)>;

// Passes Initialize on to its script, which reports the module ready by calling
// `parameters.Callback`.
struct ScriptedModule : OstrelInitializer {
  ScriptedModule(OstrelLinker link, Script start)
      : link(std::move(link)), start(std::move(start)) {}
  OstrelLinker Link() const override { return link; }
  void Initialize(const OstrelInitParameters& parameters) override { start(parameters); }

  OstrelLinker link;
  Script start;
};

void ReadyAtOnce(const OstrelInitParameters& parameters) { parameters.Callback(); }
void NeverReady(const OstrelInitParameters&) {}

void ReadyInASecond(const OstrelInitParameters& parameters) {
  StartTask(After(Seconds(1), parameters.Callback));
}

void ReadyOnceLoaded(const OstrelInitParameters& parameters) {
  // The parameters are captured by value, because the load may finish after this function has
  // returned.
  parameters.ScriptableObjectLoaderHelper<OstrelControllerSettings>(
      "OstrelControllerSettings", [parameters](auto) { parameters.Callback(); });
}

class OstrelControllerTest : public FoundationTest {
 protected:
  void Declare(const OstrelLinker& link, const Script& start = ReadyAtOnce) {
    OstrelInitializer::AttachToOstrelInitialization(link.ostrelName,
                                                    std::make_unique<ScriptedModule>(link, start));
  }
  void StartLoader(OstrelControllerSettings settings = {}) {
    // Provided before the controller is added, since it loads its settings under this name.
    Resources::Provide("OstrelControllerSettings",
                       std::make_shared<OstrelControllerSettings>(settings));
    loader = Scenes::Active().AddChild("Loader").Add<OstrelController>();
  }
  static const std::vector<std::string>& Ready() { return OstrelContext::i()->OstrelsReady; }
  // The time of the profiler's first such line, to the millisecond, which tells frames apart.
  std::string TimeOf(const std::string& module, const std::string& status) const {
    for (const std::string& line : Breadcrumbs()) {
      if (line.find("OstrelProfiler: " + module + " | status: " + status) != std::string::npos)
        return line.substr(0, line.find(']') + 1);
    }
    return "never";
  }

  Ref<OstrelController> loader;
};

TEST_F(OstrelControllerTest, EveryModeFollowsDependenciesAndItsOwnOrder) {
  // Parallel starts in order of declaration, so "late" precedes "early"; Staggered goes by
  // `order`. In both, "slow" needs its second while the others pass it. Serial waits for "slow",
  // and "last" then comes before "late". In each mode "last" follows "slow", the required module
  // behind "Requireds".
  const std::pair<OstrelLoadMode, std::vector<std::string>> cases[] = {
      {OstrelLoadMode::Parallel, {"late", "early", "slow", "last"}},
      {OstrelLoadMode::Staggered, {"early", "late", "slow", "last"}},
      {OstrelLoadMode::Serial, {"early", "slow", "last", "late"}}};
  for (const auto& [mode, order] : cases) {
    Restart();
    BasicToolsInitializer::AttachToInitialization();
    Declare({.ostrelName = "last", ._dependencies = {"Requireds", "Basic Tools", "unheard of"}});
    Declare({.order = 2, .required = true, .ostrelName = "slow"}, ReadyInASecond);
    Declare({.order = 3, .ostrelName = "late"});
    Declare({.order = 1, .ostrelName = "early"});
    // The first declaration of a name wins; if this one replaced it, "early" would never be ready
    // and the start would not finish.
    Declare({.ostrelName = "early"}, NeverReady);
    StartLoader({mode});
    Wait(2);
    EXPECT_EQ(Ready(), order) << EnumName(mode);
    EXPECT_TRUE(OstrelController::AllOstrelsFinished());
    EXPECT_EQ(*OstrelContext::CurrentProgressBar, 4);
    EXPECT_FALSE(loader);
  }
}

TEST_F(OstrelControllerTest, AListedLinkOverridesTheModulesOwn) {
  Declare({.ostrelName = "off"});
  Declare({.ostrelName = "needs off", ._dependencies = {"off"}});
  // The listed link switches "off" off, and the module that needs it does not become ready either.
  // "only listed" has no module behind it and still counts as ready.
  StartLoader({.Links = {{.ostrelName = "off", .active = false}, {.ostrelName = "only listed"}}});
  Wait(1);
  EXPECT_THAT(Ready(), ElementsAre("only listed"));
  EXPECT_THAT(Breadcrumbs(), Contains("[12:00:00.033] OstrelProfiler: OstrelController | status: "
                                      "Load Started | path: OstrelControllerSettings"));
}

TEST_F(OstrelControllerTest, AModuleReadyAfterALoadOrAWaitLetsTheNextStartInThatFrame) {
  Declare({.ostrelName = "loads"}, ReadyOnceLoaded);
  Declare({.ostrelName = "waits"}, ReadyInASecond);
  Declare({.ostrelName = "after loads", ._dependencies = {"loads"}});
  Declare({.ostrelName = "after waits", ._dependencies = {"waits"}});
  StartLoader();
  Wait(2);
  for (const std::string module : {"loads", "waits"}) {
    // Two missing lines would both read "never" and compare as equal, so the line must be shown to
    // exist first.
    EXPECT_NE(TimeOf(module, "Ready"), "never");
    EXPECT_EQ(TimeOf("after " + module, "Initializing"), TimeOf(module, "Ready")) << module;
  }
}

TEST_F(OstrelControllerTest, SdkModulesTakeTurnsAndOneThatThrowsHoldsNobodyUp) {
  const auto sdk = [](const char* name) {
    return OstrelLinker{.initType = InitType::Initialize_SDK, .ostrelName = name};
  };
  Declare(sdk("first"), ReadyInASecond);
  Declare(sdk("broken"), [](const auto&) { throw std::runtime_error("oops"); });
  Declare(sdk("third"));
  StartLoader();
  // "third" would be ready at once, yet at 0.9 seconds it is still waiting for "first", which
  // takes a whole second. By 1.4 seconds both are ready, and "broken" has left just its error.
  Wait(0.9);
  EXPECT_THAT(Ready(), testing::IsEmpty());
  Wait(0.5);
  EXPECT_THAT(Ready(), ElementsAre("first", "third"));
  EXPECT_THAT(ReportedErrors(),
              ElementsAre(StartsWith("The Ostrel broken has Failed to Initialize: oops\n")));
}

TEST_F(OstrelControllerTest, TheWatchdogWaitsForThePlayerThenReportsASlowStartAndLateModules) {
  OstrelInitParameters game;
  Declare({.ostrelName = kStartGameModule},
          [&](const OstrelInitParameters& given) { game = given; });
  Declare({.ostrelName = "stuck"}, NeverReady);
  StartLoader();
  Wait(1);
  game.FireOstrelCallback(OstrelInitStatus::Waiting_For_User);
  // Longer than the 30 seconds allowed for a start, but the time spent waiting for the player
  // raises no report.
  Wait(40);
  EXPECT_THAT(Breadcrumbs().back(), EndsWith("status: Waiting For User |"));

  game.FireOstrelCallback(OstrelInitStatus::User_Finished);
  // Now the time counts again, and 31 seconds exceed the limit. The second Callback below must
  // change nothing: two errors are expected in all, the slow start and the module "stuck".
  Wait(31);
  game.Callback();
  game.Callback();
  Wait(70);
  EXPECT_THAT(ReportedErrors(), ElementsAre("La App ha tardado mas de 30 segundos en iniciar",
                                            HasSubstr("de nombre stuck no terminó")));
}

}  // namespace
}  // namespace quillet
