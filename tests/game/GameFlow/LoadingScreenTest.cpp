/*
 * Times how long the loading overlay outlasts the menu's activation, and reads its notice.
 * Starters and flags are static on LoadingScreenManager and are set before the change of scene,
 * which SecondsCovered itself requests.
 */
#include "game/GameFlow/LoadingScreenManager.h"
#include "platform/engine/Time.h"
#include "support/FlowTest.h"

namespace quillet {
namespace {

class LoadingScreenTest : public FlowTest {
 protected:
  void SetUp() override { StartAtLevel(2); }

  // From the activation of the menu until the overlay is gone.
  double SecondsCovered() {
    Flow().ChangeScene("Menu", LoadingMode::LoadingScreen);
    Flow().ChangeScene("Game", LoadingMode::LoadingScreen);  // ignored
    EXPECT_TRUE(WaitForScene("Menu"));
    const double start = Time::Scaled();
    EXPECT_TRUE(WaitUntil([] { return !LoadingScreenManager::isActive(); }));
    // Still the menu once the overlay has gone: the second request was dropped, not kept for
    // later.
    EXPECT_EQ(Driver::Scene(), "Menu");
    return Time::Scaled() - start;
  }

  static void ShowAdFor(double seconds) {
    LoadingScreenManager::WaitForOthers_AddStarter([seconds] {
      LoadingScreenManager::SetWaitInterstitial(true);
      // Finished at once, so that only the flag, raised just before, still holds the overlay.
      LoadingScreenManager::WaitForOthers_Finisher();
      StartTask(After(Seconds(seconds), [] { LoadingScreenManager::SetWaitInterstitial(false); }));
    });
  }
};

TEST_F(LoadingScreenTest, DoesNotWaitForAStartUpAdThatIsNotDue) {
  LoadingScreenManager::InitInterstitial = true;
  EXPECT_NEAR(SecondsCovered(), 0.5, 0.1);
}

TEST_F(LoadingScreenTest, VanishesAsSoonAsAnAdCloses) {
  ShowAdFor(2);
  EXPECT_NEAR(SecondsCovered(), 2, 0.1);
}

TEST_F(LoadingScreenTest, GivesUpOnAnAdAndOnAStarterThatNeverEnd) {
  ShowAdFor(60);
  LoadingScreenManager::WaitForOthers_AddStarter([] {});
  // The waits are bounded and add up to 9.5 s, far short of the ad's 60.
  EXPECT_NEAR(SecondsCovered(), 4 + 5 + 0.5, 0.1);
}

TEST_F(LoadingScreenTest, CountsItsDots) {
  LoadingScreenManager::WaitForOthers_AddStarter([] {});
  Flow().ChangeScene("Menu", LoadingMode::LoadingScreen);
  Wait(2.2);  // the notice shows once the player has waited a second; the dots go round in 1.8 s
  // The fourth reading comes 3 x 0.6 = 1.8 s after the first, a whole round, so its text repeats.
  for (const char* text : {"Loading.", "Loading..", "Loading...", "Loading."}) {
    EXPECT_THAT(Texts(), testing::Contains(text));
    Wait(0.6);
  }
}

}  // namespace
}  // namespace quillet
