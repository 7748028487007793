/*
 * Runs a level's start checks one at a time, each resuming the chain through its callback, until
 * GameStart is reached. When the level ends, LevelFinished notes its place on the map, hands the
 * session to the game flow and stores one continuation, chosen by win or loss and by whether the
 * levels map is in use. Post_LevelFinished runs that continuation, so it has to come after
 * LevelFinished; with GB_AutoLevelFinished it follows at once. The session is fetched on first use
 * and then kept.
 */
#include "game/level/GameController_Template.h"

#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "game/GameFlow/GameFlow.h"
#include "game/ScriptableBBDD/DBReader.h"
#include "game/level/GameController.h"
#include "game/level/LevelSession.h"

namespace quillet {
namespace {

// For code that cannot do without the game flow. currentSession() asks GameFlow::i() itself,
// because it can answer with an empty pointer instead.
GameFlow& Flow() { return *Ref(GameFlow::i()); }

void LeaveForMenu() { Flow().BackToMenu(false); }

void LeaveForMap() { Flow().BackToLevelsMenu(false); }

bool LossKeepsGains() {
  return GameFlow::GB_MergeWhenLoseBehaviour() == MergeWhenLoseGameBehaviourEnum::MergeBenefits;
}

}  // namespace

// The cast is not checked at run time, so the instance has to be a GameController; a null one
// stays null.
GameController* GameController_Template::i() { return static_cast<GameController*>(instance()); }

void GameController_Template::OnCreated() {
  ClaimIfEmpty();
  // Marks the session found at the scene's start as in use, even one that this call has just
  // loaded. A session first fetched later keeps its flag, and HandOverSession discards it if the
  // flag is still set.
  if (currentSession()) currentSession()->NewSession = false;
}

const std::shared_ptr<LevelSession>& GameController_Template::currentSession() {
  GameFlow* flow = GameFlow::i();
  // Once cached, the session is returned without looking at the flow again. Without a flow the
  // result is empty, and a later call tries again.
  if (currentSession_ || !flow) return currentSession_;
  if (!flow->CurrentSession) {
    Trace::LogWarning("No se encontró una sesión activa, Generando una nueva");
    flow->LoadSession();
  }
  return currentSession_ = flow->CurrentSession;
}

Profile& GameController_Template::profile() {
  if (!Flow().GetProfile()) {
    Trace::LogWarning("No se encontró un Perfil activo, Generando uno nuevo");
    Flow().LoadProfile();
  }
  return *Flow().GetProfile();
}

bool GameController_Template::RatePopUpOnThisLevel() {
  return currentSession()->RatePopUpOnThisLevel;
}

void GameController_Template::SetRatePopUpOnThisLevel(bool shown) {
  currentSession()->RatePopUpOnThisLevel = shown;
}

// The items are replaced inside the shared list, so whoever already holds the pointer sees the new
// ones. The id of -1 records no result and makes the chain begin at item 0.
void GameController_Template::RunCheckList(GCCheckList items) {
  *InitializeCheckList = std::move(items);
  LaunchCheckList(false, -1);
}

// Records the result of an item, and runs the next one that may run.
void GameController_Template::LaunchCheckList(bool happened, int id) {
  GCCheckList& list = *InitializeCheckList;
  if (id >= 0 && id < std::ssize(list)) {
    // A second answer from the same item stops here; otherwise it would start the following items
    // again.
    if (std::exchange(list[id].Checked, true)) return;  // reported before
    list[id].Happened = happened;
  }
  // Goes on to the next item whose conditions on the others hold, and marks those it passes over
  // as checked. With three items, if item 1 does not pass, the answer of item 0 leads straight to
  // item 2. The loop is left as soon as a checker is started: the chain goes on only when that
  // checker calls its Callback.
  while (++id < std::ssize(list)) {
    if (list[id].PassCheckOthers(list)) return list[id].Checker(ParametersFor(id));
    list[id].Checked = true;
  }
  // Here id equals the size of the list, so it names no item, and there is nothing left to call
  // back.
  GCCheckParameters end = ParametersFor(id);
  end.Callback = nullptr;
  GameStart(end);
}

GCCheckParameters GameController_Template::ParametersFor(int id) {
  // A checker may answer much later, so the callback holds a Ref and drops the answer if the
  // controller is gone by then.
  const auto launchNext = [self = Ref(this)](bool happened, int item) {
    if (self) self->LaunchCheckList(happened, item);
  };
  return {.LevelID = currentSession()->Parameters().ID,
          .Callback = launchNext,
          .ID = id,
          .CheckList = InitializeCheckList,
          .IsGameSceneStarted = currentSession()->IsGameSceneStarted};
}

bool GameController_Template::FinishedAlready() const {
  if (isLevelFinished) {
    Trace::LogWarning(
        "GC: LevelFinished ha sido llamado dos veces! Hay que llamar a Post_LevelFinished "
        "despues!");
  }
  return isLevelFinished;
}

void GameController_Template::LevelFinished() {
  if (FinishedAlready()) return;
  // Set here and not in an override, so that an override can ask FinishedAlready() first and still
  // get through the same test above.
  isLevelFinished = true;

  LevelSession& session = *currentSession();
  const bool won = session.PlayerWon();
  session.FinishedSession = true;
  // Copied because the continuation may run much later, after popups, and needs this level's place
  // to restart it or find the next one.
  temporal_myLevelID = session.Parameters().ID;
  temporal_LastLevelOnTile = session.LastLevelOnTile;
  temporal_Level = session.Level();
  temporal_tile = session.Tile();

  HandOverSession(won);
  won ? ChooseAfterWin() : ChooseAfterLoss();
}

void GameController_Template::HandOverSession(bool won) {
  if (currentSession()->NewSession) {
    Trace::LogError(
        "GC: La session está sin estrenar!\nFue generada durante esta Escena por un agente "
        "externo!");
    Flow().SessionDiscard(false);
  } else if (!won && !LossKeepsGains()) {
    // A loss whose gains are not kept.
    Flow().SessionDiscard(true);
  } else if (won || !GameFlow::GB_AutoLevelFinished()) {
    // A win is finished in either mode. A loss that keeps its gains is finished only without
    // GB_AutoLevelFinished; with it, neither call is made.
    Flow().FinishSession(false);
  }
}

void GameController_Template::ChooseAfterWin() {
  if (!GameFlow::GB_UseLevelsMenu()) {
    switch (GameFlow::GB_WinGameBehaviour()) {
      case WinGameBehaviourEnum::ContinueToNextLevel:
        return PlayerWon_NoLevelsMenu_GoToNextLevel();
      case WinGameBehaviourEnum::BackToMenuAfterLevel:
        return PlayerWon_NoLevelsMenu_BackToMenu();
    }
    return;
  }
  switch (GameFlow::GB_WinGameBehaviourMenuLevels()) {
    case WinGameBehaviourMenuLevelsEnum::ContinueUntilTileCompleted:
      // The flag is that of the level just won, so the player returns to the map after the tile's
      // last level and plays on after the others.
      if (temporal_LastLevelOnTile) return PlayerWon_LevelsMenu_BackToMenu();
      return PlayerWon_LevelsMenu_GoToNextLevel();
    case WinGameBehaviourMenuLevelsEnum::ContinueToNextLevel:
      return PlayerWon_LevelsMenu_GoToNextLevel();
    case WinGameBehaviourMenuLevelsEnum::BackToMenuAfterLevel:
      return PlayerWon_LevelsMenu_BackToMenu();
  }
}

void GameController_Template::ChooseAfterLoss() {
  const bool map = GameFlow::GB_UseLevelsMenu();
  switch (GameFlow::GB_LoseGameBehaviour()) {
    case LoseGameBehaviourEnum::BackToMenu:
      return map ? PlayerLost_LevelsMenu_BackToMenu() : PlayerLost_NoLevelsMenu_BackToMenu();
    case LoseGameBehaviourEnum::RestartLevel:
      return map ? PlayerLost_LevelsMenu_RestartLevel() : PlayerLost_NoLevelsMenu_RestartLevel();
  }
}

void GameController_Template::ContinueWith(Action continuation) {
  AfterLevel_Callback = std::move(continuation);
  // In automatic mode the continuation runs inside LevelFinished, before an override gets control
  // back from the base call.
  if (GameFlow::GB_AutoLevelFinished()) Post_LevelFinished();
}

void GameController_Template::Post_LevelFinished() {
  if (AfterLevel_Callback) return AfterLevel_Callback();
  Trace::LogWarning(
      "GC: Post_LevelFinished ha sido llamado antes de que LevelFinished sea llamado... debes "
      "llamar a LevelFinished antes!");
}

void GameController_Template::PlayerWon_NoLevelsMenu_GoToNextLevel() {
  ContinueWith([] { Flow().GoToGame(GameFlow::kNextLevel); });
}

void GameController_Template::PlayerWon_LevelsMenu_GoToNextLevel() {
  ContinueWith([this] { GoToNextLevelOfMap(); });
}

void GameController_Template::PlayerWon_NoLevelsMenu_BackToMenu() { ContinueWith(LeaveForMenu); }

void GameController_Template::PlayerWon_LevelsMenu_BackToMenu() { ContinueWith(LeaveForMap); }

void GameController_Template::PlayerLost_NoLevelsMenu_BackToMenu() { ContinueWith(LeaveForMenu); }

void GameController_Template::PlayerLost_LevelsMenu_BackToMenu() { ContinueWith(LeaveForMap); }

void GameController_Template::PlayerLost_NoLevelsMenu_RestartLevel() {
  ContinueWith([this] { Flow().GoToGame_Internal(temporal_myLevelID); });
}

void GameController_Template::PlayerLost_LevelsMenu_RestartLevel() {
  ContinueWith([this] {
    Flow().GoToGame_Internal(temporal_myLevelID, false, temporal_Level, temporal_tile,
                             temporal_LastLevelOnTile);
  });
}

void GameController_Template::GoToNextLevelOfMap() {
  // Levels on a tile count from 1. After the last level of tile 3 comes level 1 of tile 4; after
  // level 4 of tile 3 comes level 5 of the same tile.
  const int tile = temporal_LastLevelOnTile ? temporal_tile + 1 : temporal_tile;
  const int level = temporal_LastLevelOnTile ? 1 : temporal_Level + 1;
  if (temporal_LastLevelOnTile && tile > DBReader::GetMaxTile()) return LeaveForMap();

  if (temporal_myLevelID < DBReader::GetMaxLevel()) {
    // Tells the next session whether it closes its tile: level 5 does on a tile of five levels,
    // and level 1 does on a tile of one.
    const bool endsTile = level == std::ssize(DBReader::GetLevelsAtTile(tile));
    return Flow().GoToGame_Internal(temporal_myLevelID + 1, false, level, tile, endsTile);
  }
  // From the highest level ID on, there is no following ID to load directly. The button's position
  // stays empty if no button was set.
  std::optional<Vec2> winButton;
  if (WinButton_Transform) winButton = WinButton_Transform->WorldPosition();
  if (currentSession()->FinishedSession) Flow().FinishSession(false, winButton);
  Flow().GoToGame(GameFlow::kNextLevel);
}

void GameController_Template::PlayerBackToMenu() {
  // Leaving in mid-level follows the rule for a loss: the session is discarded unless losses keep
  // their gains.
  if (GameFlow::LeavingEndsSession() && !LossKeepsGains()) Flow().SessionDiscard(true);
  // The map is chosen only if it is in use, the back button is not set to lead to the menu, and
  // the flow has not retired it.
  const bool toMap = GameFlow::GB_UseLevelsMenu() && !GameFlow::GB_BackButtonTakesToMenu() &&
                     !Flow().MapIsRetired();
  toMap ? LeaveForMap() : LeaveForMenu();
}

}  // namespace quillet
