#include "DovrinLocalization/Localization.h"
#include "game/GameFlow/LoadingScreenManager.h"
#include "game/GameFlow/MenuController.h"
#include "platform/ui/DropDown.h"
#include "support/FlowTest.h"

namespace quillet {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class MenuTest : public FlowTest {
 protected:
  void OpenMenu() {
    Tap("Home");
    ASSERT_TRUE(WaitUntil([] { return MenuController::i() && !LoadingScreenManager::isActive(); }));
  }
};

TEST_F(MenuTest, TheSelectorOffersTheBeatenLevelsAndTheNext) {
  SetBehaviour("UseLevelSelector", true);
  StartAtLevel(5, [](Profile& profile) { profile.LevelHistory()[2].LevelAborted = true; });
  OpenMenu();
  const DropDown& selector = *MenuController::i()->LevelsDropDown;
  EXPECT_THAT(selector.Options(), ElementsAre("Level 1", "Level 2", "Level 4", "Level 5"));
  EXPECT_EQ(selector.Selected(), 3u);

  Localization::ChangeLanguage(Language::Spanish);
  Tap("LevelSelector");
  Shot("menu-selector");
  Tap("Nivel 2");
  Tap("Play");
  EXPECT_EQ(ReachLevel(), 2);
}

TEST_F(MenuTest, TheMapButtonFollowsTheSettings) {
  for (const auto& [rule, shown] :
       {std::pair{"Never", false}, {"Always", true}, {"DisabledOnFirstPlay", true}}) {
    SetBehaviour("ButtonToMap", rule);
    StartAtLevel(2);
    OpenMenu();
    EXPECT_EQ(CanTap("Map"), shown) << rule;
  }
  EXPECT_THAT(Texts(), testing::Contains("v 1.0"));
}

TEST_F(MenuTest, ShowsTheResultsOfASessionThatItDisposesOf) {
  StartAtLevel(2);
  OpenMenu();
  Session().FinishedSession = true;
  Session().SetCoinsGained(12);
  Flow().SessionDispose(/*noUI=*/false, /*fromMenu=*/true);
  Wait(0.5);
  EXPECT_THAT(Texts(), IsSupersetOf({"Nivel Completado", "+12"}));
  EXPECT_FALSE(CanTap("Play"));
  Tap("CloseResults");
  EXPECT_TRUE(CanTap("Play"));
}

}  // namespace
}  // namespace quillet
