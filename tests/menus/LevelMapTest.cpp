/*
 * Opens the level map over a small catalogue read from a test file and checks which levels are
 * open, which page is shown and what a touch may do. OpenMap goes there through the game's own
 * buttons, so the player's progress and the chosen rules are in force when the map is built. The
 * paged and the free map are two builders for the same scene, and most tests use the first. Tiles
 * are numbered from 1, while pages and the selected level count from 0.
 */
#include <fstream>

#include "game/GameFlow/LoadingScreenManager.h"
#include "game/ScriptableBBDD/MapCatalogue.h"
#include "menus/levelmap/LevelsMenuManager.h"
#include "menus/levelmap/LevelsMenuScrollManager.h"
#include "menus/levelmap/PopUpPanel_MenuLevel.h"
#include "meta/Quests/Quest.h"
#include "platform/engine/Service.h"
#include "screens/map/MapScene.h"
#include "support/EngineTest.h"
#include "support/FlowTest.h"

namespace quillet {
namespace {

// The tiles of a map, each with its levels in map order.
struct TileTable {
  std::vector<std::vector<int>> tiles;
  QUILLET_RECORD(TileTable, (), tiles);
};

// A level database that has a map, read from a file: twelve tiles of three levels each, which
// makes three pages.
struct MapFromFile : MapCatalogue {
  TileTable table;

  MapFromFile() {
    std::ifstream file(Paths::TestData("map/tiles.json"));
    ParseRecord(std::string(std::istreambuf_iterator<char>(file), {}), table);
  }
  int MaxTile() const override { return static_cast<int>(table.tiles.size()); }
  // A tile outside 1 to MaxTile gives an empty list, so callers may ask for the tile beside the
  // first or the last.
  std::vector<int> LevelsAtTile(int tile) const override {
    if (tile < 1 || tile > MaxTile()) return {};
    return table.tiles[tile - 1];
  }
  // Gives the level's place within its tile and then the tile, both from 1: level 18 is {3, 6}. An
  // id that is in no tile gives no value.
  std::optional<IntVector> RelativeLevelAndTile(int id) const override {
    for (int tile = 1; tile <= MaxTile(); ++tile) {
      const std::vector<int>& levels = table.tiles[tile - 1];
      if (const auto at = std::ranges::find(levels, id); at != levels.end())
        return IntVector{static_cast<int>(at - levels.begin()) + 1, tile};
    }
    return {};
  }
};

class LevelMapTest : public FlowTest {
 protected:
  LevelMapTest() {
    // Stored here and replaced by tests that need another catalogue or none, so it must be set
    // before StartAtLevel.
    prepare = [] { ProvideService<MapCatalogue>(std::make_shared<MapFromFile>()); };
  }
  // As a player does: from the level to the menu, and by its button to the map.
  void OpenMap(int level, const Scenes::Builder& form = BuildPagedMapScene) {
    SetBehaviour("ButtonToMap", "Always");
    StartAtLevel(level);
    // Has to come before the tap on Map, which loads the scene with whichever builder is
    // registered by then.
    Scenes::Register(GameFlow::kLevelsMenuScene, form);
    Tap("Home");
    Tap("Map");
    // The manager exists while the loading screen still covers it, so both must be waited for
    // before touching the map.
    ASSERT_TRUE(WaitUntil(
        [] { return LevelsMenuScrollManager::i() && !LoadingScreenManager::isActive(); }));
    Wait(1);
  }
  void Swipe(Vec2 from, Vec2 to) {
    driver->Press(from);
    // Moves in four steps instead of one jump, so the map sees a drag that passes through places
    // in between.
    for (float t : {0.25f, 0.5f, 0.75f, 1.f}) driver->Move(Lerp(from, to, t));
    driver->Release();
  }
  static LevelsMenuScrollManager_Template& Pages() { return *LevelsMenuScrollManager::i(); }
  // The first three tiles: a letter for each level's state.
  static std::string States() {
    std::string states;
    for (int tile = 1; tile <= 3; ++tile) {
      for (const auto& [id, level] :
           LevelsMenuManager::i()->TileState_Dictionary.at(tile).LevelsState_Dictionary) {
        // The state's number picks the letter: locked, unlocked or beaten.
        states += "LUB"[static_cast<int>(level.State)];
      }
    }
    return states;
  }
};

TEST_F(LevelMapTest, TheRulesDecideWhatFourBeatenLevelsOpen) {
  OpenMap(5);
  // Three letters to a tile. By the default rules BBB, BUL, LLL means tile 2 has one level beaten
  // and the next open. AfterFirst opens the rest of a tile once its first is beaten, one star is
  // enough to open tile 3, and the debug switch opens even the beaten levels again.
  const std::pair<std::string, std::string> cases[] = {
      {R"({})", "BBBBULLLL"},
      {R"({"UnlockLevelMode": "AfterFirst"})", "BBBBUULLL"},
      {R"({"UnlockTileMode": "XStars", "xStars": 1})", "BBBBULULL"},
      {R"({"UnlockTileMode": "XStars", "UnlockLevelMode": "AllLevels"})", "BBBBUUUUU"},
      {R"({"UseMenuLevels_Debug": true})", "UUUUUUUUU"}};
  for (const auto& [rules, states] : cases) {
    // A new behaviour for each case, so no rule is carried over from the one before. The
    // dictionary is built from the current behaviour and must be generated again after the change.
    const auto behaviour = std::make_shared<GameBehaviour>();
    ParseRecord(rules, *behaviour);
    GameBehaviour::SetCurrent(behaviour);
    LevelsMenuManager::i()->GenerateLevelsDictionary();
    EXPECT_EQ(States(), states) << rules;
  }
}

TEST_F(LevelMapTest, OpensWhereThePlayerIsTurnsPagesAndStartsAPickedLevel) {
  OpenMap(20);
  // Level 20 is the second of tile 7, which is on the middle one of the three pages.
  EXPECT_EQ(Pages().CurrentPageIndex(), 1);
  EXPECT_FALSE(CanTap("Tile8"));
  Shot("map");
  Tap("Tile7");
  Wait(1);
  Shot("map-levels-tall");
  Tap("Close");
  Wait(1);

  Tap("NextPage");
  Wait(1);
  EXPECT_FALSE(CanTap("NextPage"));
  Shot("map-last-page");
  Swipe({100, 500}, {400, 500});
  // The second swipe follows before the page has come to rest and must not turn another: from page
  // 2 the map stops at 1, not 0.
  Swipe({100, 500}, {400, 500});
  Wait(1);
  EXPECT_EQ(Pages().CurrentPageIndex(), 1);

  driver->Resize({1920, 1080});
  Wait(1);
  Shot("map-wide");
  Tap("Tile7");
  Wait(3);
  Shot("map-levels");
  // Index 1 is the second level of the tile, the one the player has reached.
  EXPECT_EQ(PopUpPanel_MenuLevel::i()->SelectedIndex(), 1);
  // With the levels of a tile open, a swipe belongs to the panel; the page behind it must still be
  // the same after closing.
  Swipe({100, 500}, {400, 500});
  Tap("Close");
  Wait(1);
  EXPECT_EQ(Pages().CurrentPageIndex(), 1);

  Tap("Tile6");
  Tap("Level3");
  Tap("Play");
  ASSERT_TRUE(WaitForScene("Game"));
  // Tile 6 follows five tiles of three levels, so its third level is 5 * 3 + 3 = 18.
  EXPECT_EQ(ReachLevel(), 18);
}

TEST_F(LevelMapTest, InForcedOrderOnlyTheNextLevelIsPickedAndTheBackKeyStillLeaves) {
  SetBehaviour("UnlockLevelMode", "NextLevelForced");
  OpenMap(5);
  EXPECT_FALSE(CanTap("Tile1"));  // beaten, and so closed for good
  Tap("Tile2");
  Wait(1);
  EXPECT_EQ(PopUpPanel_MenuLevel::i()->SelectedIndex(), 1);
  Tap("Level1");
  // The tap on Level1 changes nothing, as only the level that comes next may be chosen.
  EXPECT_EQ(PopUpPanel_MenuLevel::i()->SelectedIndex(), 1);

  driver->Back();  // the levels of a tile are not one of the popups that take the key
  EXPECT_TRUE(WaitForScene("Menu"));
}

// While a tile's unlocking is still to be shown, the map opens on the page of the tile before it.
TEST_F(LevelMapTest, OpensBesideATileThatIsBeingUnlocked) {
  OpenMap(20);
  // Tile 5 opens the page of tile 4, and tile 2 that of tile 1. Tile 13 does not exist and tile 1
  // has none before it, so both fall back to page 1, where the player at level 20 is.
  const std::pair<int, int> cases[] = {{5, 0}, {2, 0}, {13, 1}, {1, 1}};  // tile, page
  for (const auto& [unlocking, page] : cases) {
    Player().SetUnlockTileAnimation(unlocking);
    Flow().ChangeScene(GameFlow::kLevelsMenuScene, LoadingMode::Sync);
    Wait(1);
    EXPECT_EQ(Pages().CurrentPageIndex(), page) << unlocking;
  }
}

TEST_F(LevelMapTest, TheFreeMapGlidesZoomsAndStaysOnItsPages) {
  OpenMap(5, BuildFreeScrollMapScene);
  MapCamera& camera = *FindComponent<MapCamera>();
  Swipe({60, 900}, {60, 300});
  const float released = camera.node().WorldPosition().y;
  Wait(2);
  // The camera must travel at least 2 further after the finger has left.
  EXPECT_LT(camera.node().WorldPosition().y, released - 2);
  Shot("map-free");
  for (int i = 0; i < 6; ++i) {
    Swipe({60, 900}, {400, 100});
    Wait(1);
  }
  // Six swipes ask for more than the map has, sideways too; the camera stops at the last page and
  // keeps x at 0.
  EXPECT_LT(Distance(camera.node().WorldPosition(), {0, -20}), 0.05f);
  EXPECT_EQ(Pages().CurrentPageIndex(), 2);

  driver->Press({60, 500}, 0);
  driver->Press({60, 560}, 1);
  // The fingers go from 60 to 500 apart, over eight times as far, but the camera size stops at
  // 2.5.
  driver->Move({60, 1000}, 1);
  driver->Release(1);
  driver->Release(0);
  EXPECT_FLOAT_EQ(camera.CameraSize(), 2.5f);
  Shot("map-free-zoomed");

  Pages().GoTo_Animated(0, kMaxZoom);
  // A swipe during the animated move must not divert it: the camera still ends at the first page
  // with size 5.
  Swipe({60, 900}, {60, 300});
  Wait(3);
  EXPECT_NEAR(camera.CameraSize(), 5, 0.01f);
  EXPECT_LT(camera.node().WorldPosition().Length(), 0.05f);
  driver->Resize({1920, 1080});
  Wait(1);
  Shot("map-free-wide");

  driver->Back();
  ASSERT_TRUE(WaitForScene("Menu"));
  // The map moved and zoomed the shared camera, so leaving must put it back, with the middle of
  // the view at the origin.
  EXPECT_EQ(Camera::ViewportToWorld(kCentre), Vec2{});
}

TEST_F(LevelMapTest, AQuestOnThePathShowsItsStarsAndBarsTheTilesBehindIt) {
  struct WithQuests : MapFromFile {
    // Puts quests behind tiles 1 and 3, so the path has one that matches the player's current
    // quest and one that does not.
    std::shared_ptr<Quest> QuestBetween(int tile, int) const override {
      return tile == 1 || tile == 3 ? std::make_shared<Quest>() : nullptr;
    }
  };
  prepare = [] { ProvideService<MapCatalogue>(std::make_shared<WithQuests>()); };
  SetBehaviour("UseMapQuests", true);
  StartAtLevel(5);
  // A reference to the profile's own pointer, so the assignment below gives the player this quest.
  // It is filled in before the scene is loaded, since the map reads it while being built.
  auto& quest = Profile::instance()->Quests._CurrentLevelsQuest;
  quest = std::make_shared<Quest>();
  quest->_ID = 1;
  quest->_TileToPlaceAfter = 1;
  Flow().ChangeScene(GameFlow::kLevelsMenuScene, LoadingMode::Sync);
  Wait(1);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Stars: \n4", "Locked"}));
  // Tile 2 holds level 5, the player's next, and would be open if the quest after tile 1 did not
  // bar it.
  EXPECT_FALSE(CanTap("Tile2"));
  Shot("map-quest");
}

TEST_F(LevelMapTest, TheShippedMapIsEmptyAndHasAWayOut) {
  // Leaves the game with the catalogue it provides itself.
  prepare = nullptr;
  OpenMap(5);
  EXPECT_THAT(Texts(), testing::Contains("There is nothing on the map yet."));
  EXPECT_THAT(ReportedErrors(), testing::IsEmpty());
  Tap("Quests");
  EXPECT_TRUE(WaitForPopUp("QuestPopUp"));
  Wait(1);
  driver->Back();
  // The first Back closes only the popup; the map must still be there for the tap on Home.
  ASSERT_TRUE(WaitUntil([] { return !IsOpen("QuestPopUp"); }));
  Tap("Home");
  EXPECT_TRUE(WaitForScene("Menu"));
}

// The map's scene opened on its own, with no game and so no player behind it.
class LoneMapTest : public EngineTest {};

TEST_F(LoneMapTest, ShowsItsPagesButNoTileStateAndPlaysNothing) {
  ProvideService<MapCatalogue>(std::make_shared<MapFromFile>());
  Scenes::Register(GameFlow::kLevelsMenuScene, BuildPagedMapScene);
  Scenes::Load(GameFlow::kLevelsMenuScene);
  Frames(2);
  // Tile states come from a player's progress, so without a player the dictionary stays empty
  // while the pages are still built.
  EXPECT_THAT(LevelsMenuManager::i()->TileState_Dictionary, testing::IsEmpty());
  EXPECT_EQ(LevelsMenuScrollManager::i()->CurrentPageIndex(), 0);

  PopUpPanel_MenuLevel& levels = *PopUpPanel_MenuLevel::i();
  // Opened by hand, because there are no tile states from which a tap could open it.
  levels.ActivatePopUp(1, {1, 2, 3}, {}, UnlockLevelModeEnum::NextLevel);
  EXPECT_EQ(levels.SelectedIndex(), 0);
  Wait(1);
  levels.Play();
  Wait(1);
  // Play finds no game to start a level in, and just closes the panel.
  EXPECT_FALSE(levels.isActive());
}

}  // namespace
}  // namespace quillet
