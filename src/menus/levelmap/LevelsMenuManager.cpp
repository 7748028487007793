/*
 * Builds the map's model and then sets its views going. On creation the player's history is turned
 * into a state for each tile and level, in rising order, since a tile opens according to the one
 * before it. OnStart then fires the five signals in order, so views must have subscribed by then.
 * Later clicks on tiles are answered from the stored states, without reading the history again.
 */
#include "menus/levelmap/LevelsMenuManager.h"

#include "foundation/persistence/Profile.h"
#include "game/GameFlow/GameFlow.h"
#include "game/ScriptableBBDD/DBReader.h"
#include "menus/levelmap/PopUpPanel_MenuLevel.h"
#include "menus/levelmap/TileButtonSlate.h"
#include "meta/Quests/Quest.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {
namespace {

// A map opened on its own, with no game behind it, has no player and shows no tile.
constexpr float kThresholdWithoutGame = 0.5f;

const GameBehaviour& Rules() { return GameBehaviour::Current(); }
float Threshold() { return GameFlow::i() ? Rules().LevelWonThreshold : kThresholdWithoutGame; }
std::shared_ptr<Quest> MapQuest() {
  Profile* player = Profile::instance();
  return player ? player->Quests.CurrentLevelsQuest() : nullptr;
}

// Whether the level at that position of an open tile may be played before it has been beaten.
bool IsReached(const TileState& tile, const std::vector<int>& levels, size_t position) {
  // Looks back only at levels GenerateTile has already stored, which is why it must add them in
  // list order; at() throws for a missing one.
  const auto beaten = [&](size_t at) {
    return tile.LevelsState_Dictionary.at(levels[at]).State == LevelStateEnum::Beated;
  };
  // For levels 11, 12 and 13 with just 11 beaten, the next-level modes reach 12 but not 13, while
  // AfterFirst reaches both.
  switch (Rules().UnlockLevelMode) {
    case UnlockLevelModeEnum::NextLevel:
    case UnlockLevelModeEnum::NextLevelForced:
      return position == 0 || beaten(position - 1);
    case UnlockLevelModeEnum::AllLevels:
      return true;
    case UnlockLevelModeEnum::AfterFirst:
      return position == 0 || beaten(0);
  }
  return false;
}

}  // namespace

void LevelsMenuManager_Template::OnCreated() {
  SingletonNonPersistant::OnCreated();
  if (GameFlow* flow = GameFlow::i()) {
    flow->FireOnMenuLevelsSceneLoaded();
    if (Rules().UseMapQuests) {
      currentStars = flow->GetProfile()->GetHistory_DistinctLevelsCompleted(Threshold());
    }
  }
  GenerateLevelsDictionary();
}

void LevelsMenuManager_Template::OnEnabled() {
  if (!GameFlow::i()) return;
  GameFlow::i()->OnAndroidBackButtonPress.AddWhileEnabled(this, [this](bool popUpOpen) {
    if (!popUpOpen) BackToMenu();
  });
}

void LevelsMenuManager_Template::OnStart() {
  OnStartLevelsMenu_1_Orientation.Fire();
  OnStartLevelsMenu_2_TilesStart.Fire(TileState_Dictionary);
  // The quest is asked for only when somebody listens. The local shared_ptr keeps it alive while
  // the listeners use the raw pointer.
  if (!OnStartLevelsMenu_3_Quests.Empty()) {
    const std::shared_ptr<Quest> quest = MapQuest();  // asking may settle which quest it is
    OnStartLevelsMenu_3_Quests.Fire(quest.get(), currentStars);
  }
  OnStartLevelsMenu_4_ScrollManagerShouldStartNow.Fire();
  OnStartLevelsMenu_5_InitialPage.Fire();
}

void LevelsMenuManager_Template::RegisterThisTile(int index, TileButtonSlate& slate) {
  // A second slate with the same index is ignored; the first stays.
  TileButtonSlate_Dictionary.try_emplace(index, slate);
}

void LevelsMenuManager_Template::GenerateLevelsDictionary() {
  TileState_Dictionary.clear();
  // Without a player there are no tiles, so the dictionary stays empty and the views still start.
  const int tiles = Profile::instance() ? DBReader::GetMaxTile() : 0;
  for (int number = 1; number <= tiles; ++number) {
    const bool open = IsOpen(number);
    if (open) lastTileUnlocked = number;
    TileState_Dictionary[number] = GenerateTile(number, open);
  }
  // The hooks run after all tiles have been generated, so what they amend does not change which
  // tiles were opened.
  PostGenerateDictionary(TileState_Dictionary);
  for (auto& [number, tile] : TileState_Dictionary) {
    PostGenerateTileState(tile);
    for (auto& [id, level] : tile.LevelsState_Dictionary) PostGenerateLevelState(level, tile);
  }
}

bool LevelsMenuManager_Template::IsOpen(int tile) const {
  if (tile == 1) return true;
  if (Rules().UseMapQuests) {
    const std::shared_ptr<Quest> quest = MapQuest();
    // A quest placed after tile 5 keeps tile 6 and later ones closed, but not tile 5 itself.
    if (quest && quest->_TileToPlaceAfter < tile) return false;
  }
  const TileState& before = TileState_Dictionary.at(tile - 1);
  if (Rules().UnlockTileMode == UnlockTileModeEnum::AllStars) return before.AllLevelsCompleted();
  return std::ssize(before.CompletedLevels()) >= Rules().xStars;
}

TileState LevelsMenuManager_Template::GenerateTile(int number, bool open) const {
  const bool everythingOpen = Rules().UseMenuLevels_Debug;
  const std::vector<int> levels = DBReader::GetLevelsAtTile(number);
  TileState tile{number, open ? TileStateEnum::Unlocked : TileStateEnum::Locked};
  for (size_t position = 0; position < levels.size(); ++position) {
    // Levels of a closed tile keep their initial state; the history is not consulted for them.
    LevelState level = open ? GetSingleLevelState(levels[position]) : LevelState{levels[position]};
    const bool reached =
        open && level.State == LevelStateEnum::Locked && IsReached(tile, levels, position);
    // The debug rule overrides beaten levels too, so they show as merely unlocked.
    if (reached || everythingOpen) level.State = LevelStateEnum::Unlocked;
    tile.LevelsState_Dictionary[level.Level_ID] = level;
  }
  if (tile.AllLevelsCompleted()) tile.State = TileStateEnum::Beated;
  if (everythingOpen) tile.State = TileStateEnum::Unlocked;
  return tile;
}

LevelState LevelsMenuManager_Template::GetSingleLevelState(int levelIndex) const {
  LevelState level{levelIndex};
  const Profile* player = Profile::instance();
  if (!player) return level;
  for (const LevelProfile& played : player->LevelHistory()) {
    // An aborted attempt counts for nothing. One won attempt is enough, and a later loss does not
    // undo it.
    if (played.Parameters.ID != levelIndex || played.LevelAborted) continue;
    level.Beated = std::max(level.Beated, played.Beated);
    if (played.IsWon(Threshold())) level.State = LevelStateEnum::Beated;
  }
  return level;
}

void LevelsMenuManager_Template::TileClickedListener(int Tile, const std::vector<int>& Levels) {
  const auto found = TileState_Dictionary.find(Tile);
  if (found == TileState_Dictionary.end() || !PopUpPanel_MenuLevel::i()) return;
  const TileState& tile = found->second;
  // A tile that may not be entered goes to a hook, which does nothing unless a game overrides it.
  if (!TileButtonSlate::MayEnter(tile)) return TileLockedClicked(Tile);
  PopUpPanel_MenuLevel::i()->ActivatePopUp(Tile, Levels, tile.LevelsState_Dictionary,
                                           Rules().UnlockLevelMode);
}

void LevelsMenuManager::BackToMenu() {
  GameFlow* flow = GameFlow::i();
  if (flow) flow->ChangeScene(flow->menuSceneName(), Rules().MenuLevelsToMenu_LoadingScreen);
}

void LevelsMenuManager::LoadQuestUIScene() { PopUp::ShowAdvancedPopUp(PopUp::QUEST_ADV_POPUP); }

}  // namespace quillet
