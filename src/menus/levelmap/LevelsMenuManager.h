#pragma once

#include <map>
#include <vector>

#include "foundation/Corvel/OstrelInitializer.h"
#include "foundation/utils/Singleton.h"
#include "menus/levelmap/TileState.h"

namespace quillet {

class Quest;
class TileButtonSlate;

// The level map's model. It works out the state of every tile and level from the player's history,
// and then starts the map's views in five steps, to which they subscribe when they are created.
class LevelsMenuManager_Template : public SingletonNonPersistant<LevelsMenuManager_Template> {
 public:
  Signal<> OnStartLevelsMenu_1_Orientation;
  Signal<const TileStates&> OnStartLevelsMenu_2_TilesStart;
  Signal<Quest* /*the current map quest, if any*/, int /*stars*/> OnStartLevelsMenu_3_Quests;
  Signal<> OnStartLevelsMenu_4_ScrollManagerShouldStartNow;
  Signal<> OnStartLevelsMenu_5_InitialPage;

  TileStates TileState_Dictionary;

  int LastTileUnlocked() const { return lastTileUnlocked; }
  void RegisterThisTile(int index, TileButtonSlate& slate);
  virtual void GenerateLevelsDictionary();
  // Beated or Locked, by the history alone.
  virtual LevelState GetSingleLevelState(int levelIndex) const;
  virtual void TileClickedListener(int Tile, const std::vector<int>& Levels);
  virtual void QuestClickerListener(int /*Tile*/) {}
  virtual void BackToMenu() = 0;

  void OnCreated() override;
  void OnEnabled() override;
  void OnStart() override;

 protected:
  // A game may amend what was generated.
  virtual void PostGenerateDictionary(TileStates& /*fullDictionary*/) {}
  virtual void PostGenerateTileState(TileState& /*tileState*/) {}
  virtual void PostGenerateLevelState(LevelState& /*levelState*/, const TileState& /*parent*/) {}
  virtual void TileLockedClicked(int /*Tile*/) {}

 private:
  bool IsOpen(int tile) const;
  TileState GenerateTile(int number, bool open) const;

  std::map<int, Ref<TileButtonSlate>> TileButtonSlate_Dictionary;
  int currentStars = 0;
  int lastTileUnlocked = 0;
};

class LevelsMenuManager : public LevelsMenuManager_Template {
 public:
  void BackToMenu() override;
  void LoadQuestUIScene();
};

struct LevelsMenuInitializer : Module<LevelsMenuInitializer> {
  static constexpr auto Name = "LevelsMenu";
  LevelsMenuInitializer()
      : Module({.ScriptingSymbol = "OST_MAP",
                .Initialization = InitType::NoInitialization,
                .Dependencies = {kDataLoadModule, kStartGameModule}}) {}
};

}  // namespace quillet
