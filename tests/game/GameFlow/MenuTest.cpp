/*
 * Opens the menu from a running level and checks its level selector, map button, results and early
 * texture requests. Each test enters a level with StartAtLevel before it calls OpenMenu, which
 * needs the level's Home button to tap. Settings and profile changes go in before the level
 * starts.
 */
#include "DovrinLocalization/Localization.h"
#include "game/GameFlow/LoadingScreenManager.h"
#include "game/GameFlow/MenuController.h"
#include "platform/engine/Service.h"
#include "platform/ui/DropDown.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Sprite.h"
#include "support/FlowTest.h"

namespace quillet {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// Shows frames, and notes the textures that it is asked to bring in ahead.
struct AheadRecorder : Renderer {
  bool WantsFrames() const override { return true; }
  void Present(const DrawList&, const Rect&) override {}
  Bitmap Capture(const DrawList&) override { return {}; }
  void DrawInto(Texture&, const DrawList&) override {}
  // Keeps only the address, to compare with the logo's texture; nothing is uploaded or owned here.
  void UploadAhead(Texture& texture) override { ahead.push_back(&texture); }
  std::vector<const Texture*> ahead;
};

class MenuTest : public FlowTest {
 protected:
  void OpenMenu() {
    Tap("Home");
    // The controller can exist while the overlay still covers the menu, so both are waited for.
    ASSERT_TRUE(WaitUntil([] { return MenuController::i() && !LoadingScreenManager::isActive(); }));
  }
};

TEST_F(MenuTest, TheSelectorOffersTheBeatenLevelsAndTheNext) {
  SetBehaviour("UseLevelSelector", true);
  // Index 2 is level 3: aborted, it does not count as beaten and is missing from the options
  // below.
  StartAtLevel(5, [](Profile& profile) { profile.LevelHistory()[2].LevelAborted = true; });
  OpenMenu();
  const DropDown& selector = *MenuController::i()->LevelsDropDown;
  EXPECT_THAT(selector.Options(), ElementsAre("Level 1", "Level 2", "Level 4", "Level 5"));
  // Counted from zero, so 3 is "Level 5", the next level to play.
  EXPECT_EQ(selector.Selected(), 3u);

  Localization::ChangeLanguage(Language::Spanish);
  Tap("LevelSelector");
  Shot("menu-selector");
  Tap("Nivel 2");
  Tap("Play");
  EXPECT_EQ(ReachLevel(), 2);
}

// A level draws from few of the sprites' pages, and the others are let go once unused: those of
// the menu are on their way before it first draws them.
TEST_F(MenuTest, ItsPagesOfSpritesAreAskedForAheadFromALevel) {
  StartAtLevel(2);
  const auto renderer = std::make_shared<AheadRecorder>();
  // Put in place after the level has started, so that only requests made from here on are
  // recorded.
  ProvideService<Renderer>(renderer);
  OpenMenu();
  EXPECT_THAT(renderer->ahead, testing::Contains(Sprites::Find("brand/logo")->texture));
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
  // Filled in by hand, since no level is played to its end here; the 12 coins must reappear as
  // "+12".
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
