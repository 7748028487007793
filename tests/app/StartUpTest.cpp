/*
 * Starts the whole game through FlowTest and judges it by what can be observed: recorded crash
 * calls and breadcrumbs, the module list, the session clock and the translated texts. Several
 * tests first wait for a sign that start-up has got far enough. Two then change the clock or the
 * Http service under the running game, and one restarts it with another device language.
 */
#include "DovrinLocalization/Localization.h"
#include "foundation/Corvel/OstrelController.h"
#include "foundation/utils/AppSessionContext.h"
#include "platform/engine/Service.h"
#include "support/FlowTest.h"
#include "support/SilentHttp.h"

namespace quillet {
namespace {

using testing::Contains;
using testing::HasSubstr;

// What the modules do together, in the whole game.
class StartUpTest : public FlowTest {
 protected:
  // Takes the first value recorded under the name, so a later call for the same key goes unseen. A
  // key that was never set gives an empty string.
  std::string CrashKey(std::string_view name) const {
    for (const Json& call : Calls("crash", "key")) {
      if (call["key"].AsString() == name) return call["value"].AsString();
    }
    return {};
  }
};

TEST_F(StartUpTest, EveryModuleReportsReadyAndTheCrashReportKnowsThePlayer) {
  StartAtLevel(4);
  ASSERT_TRUE(WaitUntil(OstrelController::AllOstrelsFinished));
  for (const std::string& module : OstrelContext::i()->LoadingOstrels) {
    EXPECT_THAT(Breadcrumbs(), Contains(HasSubstr(module + " | status: Ready")));
  }
  Wait(1);
  EXPECT_EQ(CrashKey("total_level_id_at_start"), "3");
  EXPECT_EQ(CrashKey("is_new_user"), "False");
  const auto namesThePlayer = [](const Json& entry) {
    return entry.Dump().find(Player().CrashlyticsUserID()) != std::string::npos;
  };
  EXPECT_TRUE(std::ranges::any_of(journal, namesThePlayer));
}

// Modules start in list order, each as soon as what it needs is ready, and many are ready at once:
// one listed before a module that it needs waits a frame for nothing. The splash waits for a chain
// of them.
TEST_F(StartUpTest, EveryModuleIsListedAfterTheModulesItNeeds) {
  StartAtLevel(4);
  ASSERT_TRUE(WaitUntil(OstrelController::AllOstrelsFinished));
  std::vector<std::string> listed;
  std::vector<std::string> early;
  for (const OstrelLinker& link : OstrelContext::i()->TotalList) {
    if (!link.NeedsInitialization()) continue;  // never started, so it waits for nothing
    for (const std::string& needed : link._dependencies) {
      const OstrelLinker* other = OstrelContext::GetOstrelLinker(needed);
      // A dependency counts if it is known and is itself to be initialized; others never enter
      // `listed` and would be reported wrongly. If B needs C and C comes later in the list,
      // `early` gets "B before C".
      const bool waits = other && other->NeedsInitialization();
      if (waits && std::ranges::find(listed, needed) == listed.end()) {
        early.push_back(link.OstrelName() + " before " + needed);
      }
    }
    listed.push_back(link.OstrelName());
  }
  EXPECT_THAT(early, testing::IsEmpty());
}

TEST_F(StartUpTest, ASilentTimeServerDoesNotTrapTheFirstQuestionUnderTheLoadingScreen) {
  Start();
  ASSERT_TRUE(WaitUntil([] { return OstrelContext::IsOstrelReady("TimeSystem"); }));
  Settings().timeUrl = "http://127.0.0.1/";
  // Swapped in once TimeSystem is ready, so the silence cannot hold up that module's own start.
  ProvideService<Http>(std::make_shared<SilentHttp>());
  ASSERT_TRUE(WaitForPopUp("Level1Choice"));
  EXPECT_TRUE(WaitUntil([] { return CanTap("Yes"); }, 6));
}

TEST_F(StartUpTest, TheSessionClockCountsAGapButNeverRunsBackwards) {
  StartAtLevel(4);
  Wait(2);
  const double before = AppSessionContext::SessionTimeSeconds();
  // `before` stays the same for both jumps: ten minutes forward add 600, and the hour back takes
  // nothing away, so 600 is expected again. The 1.5 leaves room for the frames in between.
  for (const double jump : {600, -3600}) {
    driver->MoveClock(jump);
    Frames(2);
    EXPECT_NEAR(AppSessionContext::SessionTimeSeconds() - before, 600, 1.5);
  }
}

TEST_F(StartUpTest, ANewPlayerKeepsTheLanguageThatTheDeviceHadAtFirst) {
  options.settings.language = "fr";
  Start();
  ASSERT_TRUE(WaitUntil([] { return Profile::instance() && !Player().NewProfile; }));
  EXPECT_EQ(Localization::SelectedLanguage(), Language::French);

  Settings().language = "de";
  // The second row has a single text, so French falls back to the first column, EN. The device's
  // change to German must not matter, as French was selected at the first start.
  SetRemote("LOCALIZATION", Json::Parse(R"({"localizationData":
      {"Key": "EN,FR", "<PLAY>": "Go,En route", "<POPUP_OK>": "Fine"}})"));
  Restart();
  ASSERT_TRUE(WaitUntil([] { return *OstrelController::GameStarted; }));
  EXPECT_EQ(Localization::Translate("<PLAY>"), "En route");
  EXPECT_EQ(Localization::Translate("<POPUP_OK>"), "Fine");
}

}  // namespace
}  // namespace quillet
