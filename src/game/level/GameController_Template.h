#pragma once

#include <memory>

#include "DovrinLocalization/Language.h"
#include "foundation/utils/Singleton.h"
#include "game/GameFlow/BackToExitRule.h"
#include "game/level/CheckList.h"
#include "platform/engine/Node.h"

namespace quillet {

class GameController;
class LevelSession;
class Profile;

// What the controller of any level does: it runs a list of checks before the level is played, and
// at its end hands the session to the game flow and chooses where the player goes next.
class GameController_Template : public SingletonNonPersistant<GameController_Template>,
                                public BackToExitRule {
 public:
  Ref<Node> WinButton_Transform;
  Language Test_Language = Language::English;  // for a level that runs without the translations
  bool isLevelFinished = false;

  static GameController* i();  // null outside a level

  // The session that this scene plays, also after the game flow has replaced it.
  const std::shared_ptr<LevelSession>& currentSession();
  Profile& profile();
  bool RatePopUpOnThisLevel();
  void SetRatePopUpOnThisLevel(bool shown);
  const GCCheckList& CheckList() const { return *InitializeCheckList; }

  virtual void LevelFinished();
  virtual void Post_LevelFinished();  // runs the continuation that LevelFinished chose
  virtual void PlayerBackToMenu();

  void OnCreated() override;
  void OnEnabled() override { ListenForBackKey(*this); }

 protected:
  bool FinishedAlready() const;  // warns if so
  void RunCheckList(GCCheckList items);
  virtual void GameStart(const GCCheckParameters& parameters) = 0;

  virtual void PlayerWon_NoLevelsMenu_GoToNextLevel();
  virtual void PlayerWon_LevelsMenu_GoToNextLevel();
  virtual void PlayerWon_NoLevelsMenu_BackToMenu();
  virtual void PlayerWon_LevelsMenu_BackToMenu();
  virtual void PlayerLost_NoLevelsMenu_BackToMenu();
  virtual void PlayerLost_LevelsMenu_BackToMenu();
  virtual void PlayerLost_NoLevelsMenu_RestartLevel();
  virtual void PlayerLost_LevelsMenu_RestartLevel();

 private:
  void LaunchCheckList(bool happened, int id);
  GCCheckParameters ParametersFor(int id);

  void HandOverSession(bool won);
  void ChooseAfterWin();
  void ChooseAfterLoss();
  void ContinueWith(Action continuation);
  void GoToNextLevelOfMap();

  std::shared_ptr<LevelSession> currentSession_;
  std::shared_ptr<GCCheckList> InitializeCheckList = std::make_shared<GCCheckList>();
  Action AfterLevel_Callback;

  // Of the level that has ended.
  int temporal_myLevelID = 1;
  int temporal_Level = 0;
  int temporal_tile = 0;
  bool temporal_LastLevelOnTile = false;
};

}  // namespace quillet
