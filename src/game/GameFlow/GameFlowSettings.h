/*
 * Gives static, by-value access to the fields of the current GameBehaviour. Every accessor goes
 * through Settings() and asks for the current object anew, so nothing is cached here and a later
 * GameBehaviour::SetCurrent shows at the next call. GameFlow_Template inherits these names and
 * sets the behaviour early in Initialize, before the profile is loaded with VersionCode.
 * LeavingEndsSession is the one rule computed here, from two of the fields.
 */
#pragma once

#include "game/GameFlow/GameBehaviour.h"

namespace quillet {

// The game flow's read-only view of its settings. None of it needs a game flow to exist.
class GameFlowSettings {
 public:
  // The result is a reference, but the accessors below are declared auto and so return copies,
  // which do not follow a later change of behaviour.
  static const GameBehaviour& Settings() { return GameBehaviour::Current(); }

  static auto VersionCode() { return Settings().VersionCode; }
  static auto WaitAfterAnimation() { return Settings().WaitAfterAnimation; }

  static auto SplashToMenu_LoadingScreen() { return Settings().SplashToMenu_LoadingScreen; }
  static auto MenuToGame_LoadingScreen() { return Settings().MenuToGame_LoadingScreen; }
  static auto GameToMenu_LoadingScreen() { return Settings().GameToMenu_LoadingScreen; }
  static auto SplashToGame_LoadingScreen() { return Settings().SplashToGame_LoadingScreen; }
  static auto GameToGame_LoadingScreen() { return Settings().GameToGame_LoadingScreen; }
  static auto MenuToMenuLevels_LoadingScreen() { return Settings().MenuToMenuLevels_LoadingScreen; }
  static auto MenuLevelsToMenu_LoadingScreen() { return Settings().MenuLevelsToMenu_LoadingScreen; }

  static auto GB_LevelWonThreshold() { return Settings().LevelWonThreshold; }
  static auto GB_WinGameBehaviour() { return Settings().WinGameBehaviour; }
  static auto GB_LoseGameBehaviour() { return Settings().LoseGameBehaviour; }
  static auto GB_MergeWhenLoseBehaviour() { return Settings().MergeWhenLoseBehaviour; }
  static auto GB_NextLevelBehaviour() { return Settings().NextLevelBehaviour; }
  static auto GB_UseLevelSelector() { return Settings().UseLevelSelector; }
  static auto GB_UseLevelSelector_Debug() { return Settings().UseLevelSelector_Debug; }
  static auto GB_UseLevelsMenu() { return Settings().UseMenuLevels; }
  static auto GB_UseMenuLevels_Debug() { return Settings().UseMenuLevels_Debug; }
  static auto GB_WinGameBehaviourMenuLevels() { return Settings().WinGameBehaviourMenuLevels; }
  static auto GB_UnlockTileMode() { return Settings().UnlockTileMode; }
  static auto GB_UnlockLevelMode() { return Settings().UnlockLevelMode; }
  static auto GB_xStars() { return Settings().xStars; }
  // StoreSession asks this only about a level in progress; a finished one goes into the history
  // whatever this says.
  static auto GB_SaveAbortedLevelsOnHistory() { return Settings().SaveAbortedLevelsOnHistory; }
  // When false, a pause or a quit discards the level through SaveAndQuit instead of saving it.
  static auto GB_SessionPersists() { return Settings().SessionPersists; }
  static auto GB_AutoLevelFinished() { return Settings().AutoLevelFinished; }
  static auto GB_UseMapQuests() { return Settings().UseMapQuests; }
  static auto GB_PlayButtonTakesToGame() { return Settings().PlayButtonTakesToGame; }
  static auto GB_BackButtonTakesToMenu() { return Settings().BackButtonTakesToMenu; }
  static auto GB_BackFromGameDiscardsSession() { return Settings().BackFromGameDiscardsSession; }
  static auto GB_ButtonToMap() { return Settings().ButtonToMap; }
  static auto GB_Game_VersionCode() { return Settings().Game_VersionCode; }
  static auto GB_FixProfileSessionDiscrepancy() { return Settings().FixDiscrepancy; }
  static auto GB_EndGame_SceneToLoad() { return Settings().EndGame_SceneToLoad; }
  static auto GB_EndGame_Behaviour() { return Settings().EndGame_Behaviour; }
  static auto GB_EndGame_RemoveMapButton() { return Settings().EndGame_RemoveMapButton; }
  static auto GB_Default_Orientation() { return Settings().default_Orientation; }

  // Whether leaving a level for the menu or the map ends it.
  static bool LeavingEndsSession() {
    // A level survives leaving only if sessions persist and the back setting is off. With persists
    // true and discards false this is false, and CanResume may pick the level up again; with
    // persists false it is true whatever the second setting says.
    return !GB_SessionPersists() || GB_BackFromGameDiscardsSession();
  }
};

}  // namespace quillet
