#pragma once

#include <memory>
#include <string>

#include "DovrinLocalization/Language.h"
#include "foundation/utils/Orientation.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Record.h"

namespace quillet {

BOOST_DEFINE_ENUM_CLASS(LoadingMode, LoadingScreen, Sync, ASync)
BOOST_DEFINE_ENUM_CLASS(WinGameBehaviourEnum, ContinueToNextLevel, BackToMenuAfterLevel)
BOOST_DEFINE_ENUM_CLASS(LoseGameBehaviourEnum, BackToMenu, RestartLevel)
BOOST_DEFINE_ENUM_CLASS(MergeWhenLoseGameBehaviourEnum, DiscardSessionBenefits, MergeBenefits)
BOOST_DEFINE_ENUM_CLASS(NextLevelBehaviourEnum, MostRecentSession, GreaterLevelEverBeated)
BOOST_DEFINE_ENUM_CLASS(WinGameBehaviourMenuLevelsEnum, ContinueUntilTileCompleted,
                        ContinueToNextLevel, BackToMenuAfterLevel)
BOOST_DEFINE_ENUM_CLASS(UnlockTileModeEnum, AllStars, XStars)
BOOST_DEFINE_ENUM_CLASS(UnlockLevelModeEnum, NextLevel, NextLevelForced, AllLevels, AfterFirst)
BOOST_DEFINE_ENUM_CLASS(ButtonToMapEnum, Never, Always, DisabledOnFirstPlay)
BOOST_DEFINE_ENUM_CLASS(FixProfileSessionDiscrepancy, DontFix, MatchProfileToSession, KillSession)
BOOST_DEFINE_ENUM_CLASS(EndGameBehaviourSceneLoadEnum, NextLevel, GoToHome, GoToMap)
BOOST_DEFINE_ENUM_CLASS(EndGameBehaviourEnum, LoadLevel0, ResetProfileLevels)

// The settings of the game flow: the game's version, how each scene is loaded, and what follows a
// level. Nothing writes the record while the game runs.
struct GameBehaviour {
  static constexpr int kNeverAdapt = -1;  // as the VersionCode, leaves old profiles as they are

  bool AutoVersionCode = true;
  int VersionCode = 0;
  std::string Version;
  int IOS_VersionCode = 0;
  bool systemAutoDetect = true;
  Language defaultLanguage = Language::English;
  Orientation default_Orientation = Orientation::Portrait;
  float WaitAfterAnimation = 1;

  LoadingMode SplashToMenu_LoadingScreen = LoadingMode::Sync;
  LoadingMode MenuToGame_LoadingScreen = LoadingMode::LoadingScreen;
  LoadingMode GameToMenu_LoadingScreen = LoadingMode::LoadingScreen;
  LoadingMode SplashToGame_LoadingScreen = LoadingMode::LoadingScreen;
  LoadingMode GameToGame_LoadingScreen = LoadingMode::LoadingScreen;
  LoadingMode MenuToMenuLevels_LoadingScreen = LoadingMode::LoadingScreen;
  LoadingMode MenuLevelsToMenu_LoadingScreen = LoadingMode::LoadingScreen;

  float LevelWonThreshold = 1;
  WinGameBehaviourEnum WinGameBehaviour = WinGameBehaviourEnum::ContinueToNextLevel;
  LoseGameBehaviourEnum LoseGameBehaviour = LoseGameBehaviourEnum::BackToMenu;
  MergeWhenLoseGameBehaviourEnum MergeWhenLoseBehaviour =
      MergeWhenLoseGameBehaviourEnum::DiscardSessionBenefits;
  NextLevelBehaviourEnum NextLevelBehaviour = NextLevelBehaviourEnum::MostRecentSession;

  bool UseLevelSelector = true;         // the menu has a drop-down of levels
  bool UseLevelSelector_Debug = false;  // which lists every level
  bool UseMenuLevels = true;            // levels lie on the tiles of a map
  bool UseMenuLevels_Debug = false;     // where every level is unlocked
  WinGameBehaviourMenuLevelsEnum WinGameBehaviourMenuLevels =
      WinGameBehaviourMenuLevelsEnum::ContinueUntilTileCompleted;
  UnlockTileModeEnum UnlockTileMode = UnlockTileModeEnum::AllStars;
  UnlockLevelModeEnum UnlockLevelMode = UnlockLevelModeEnum::NextLevel;
  int xStars = 0;

  bool SaveAbortedLevelsOnHistory = true;
  bool SessionPersists = true;
  bool AutoLevelFinished = false;  // go on at once, without the popups that end a level
  bool UseMapQuests = false;
  bool PlayButtonTakesToGame = false;  // and not to the map
  bool BackButtonTakesToMenu = false;  // and not to the map
  bool BackFromGameDiscardsSession = false;
  ButtonToMapEnum ButtonToMap = ButtonToMapEnum::DisabledOnFirstPlay;
  std::string Game_VersionCode;
  FixProfileSessionDiscrepancy FixDiscrepancy = FixProfileSessionDiscrepancy::MatchProfileToSession;

  EndGameBehaviourSceneLoadEnum EndGame_SceneToLoad = EndGameBehaviourSceneLoadEnum::NextLevel;
  EndGameBehaviourEnum EndGame_Behaviour = EndGameBehaviourEnum::LoadLevel0;
  bool EndGame_RemoveMapButton = false;

  QUILLET_RECORD(GameBehaviour, (), AutoVersionCode, VersionCode, Version, IOS_VersionCode,
                 systemAutoDetect, defaultLanguage, default_Orientation, WaitAfterAnimation,
                 SplashToMenu_LoadingScreen, MenuToGame_LoadingScreen, GameToMenu_LoadingScreen,
                 SplashToGame_LoadingScreen, GameToGame_LoadingScreen,
                 MenuToMenuLevels_LoadingScreen, MenuLevelsToMenu_LoadingScreen, LevelWonThreshold,
                 WinGameBehaviour, LoseGameBehaviour, MergeWhenLoseBehaviour, NextLevelBehaviour,
                 UseLevelSelector, UseLevelSelector_Debug, UseMenuLevels, UseMenuLevels_Debug,
                 WinGameBehaviourMenuLevels, UnlockTileMode, UnlockLevelMode, xStars,
                 SaveAbortedLevelsOnHistory, SessionPersists, AutoLevelFinished, UseMapQuests,
                 PlayButtonTakesToGame, BackButtonTakesToMenu, BackFromGameDiscardsSession,
                 ButtonToMap, Game_VersionCode, FixDiscrepancy, EndGame_SceneToLoad,
                 EndGame_Behaviour, EndGame_RemoveMapButton);

  // The record in force. Asked for before the game flow has set one, it is loaded on the spot.
  static const GameBehaviour& Current();
  static void SetCurrent(std::shared_ptr<GameBehaviour> record) { gameBehaviour = record; }
  static int GetVersionCode() { return Current().VersionCode; }
  static const std::string& GetVersionString() { return Current().Version; }

  static constexpr char kResourceName[] = "GameBehaviour";

 private:
  static inline PerRun<std::shared_ptr<GameBehaviour>> gameBehaviour;
};

}  // namespace quillet
