/*
 * Drives the game from start-up through the splash into its levels, and registers the one
 * GameFlow. Initialize must run before StartGame, because it loads the profile and the session
 * that StartGame dereferences; StartSequence then waits for an initial ad, and FinishSplash sends
 * the player to the next level. GoToGame_Internal resumes the session in play, or ends it and
 * starts another, and ChangeScene makes the move. These steps share CurrentSession and profile_,
 * so the order in which they read and replace them matters.
 */
#include "game/GameFlow/GameFlow_Template.h"

#include "Ads/AdManager.h"
#include "Ads/AdsRCSettings.h"
#include "DovrinLocalization/Localization.h"
#include "foundation/Corvel/OstrelInitParameters.h"
#include "foundation/RemoteConfig/RC_MusicRC.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/GameFlowEvents.h"
#include "foundation/persistence/Profile.h"
#include "game/GameFlow/GameFlow.h"
#include "game/GameFlow/LoadingScreenManager.h"
#include "game/ScriptableBBDD/DBReader.h"
#include "game/level/LevelSession.h"
#include "platform/engine/Scenes.h"
#include "platform/ui/Input.h"
#include "platform/ui/Sprite.h"
#include "services/splash/Canvas_Template.h"
#include "ui/PopUps/PopUp.h"
#include "ui/SoundFrameWork/SoundSystem.h"

namespace quillet {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kLevelsPerTile = 5;

PerRun<Ref<GameFlow>> instance;

}  // namespace

GameFlow* GameFlow_Template::i() { return *instance; }

bool GameFlow_Template::isInstanceNull() { return !i(); }

// The first instance stays: a later one destroys its own node and leaves the registered one alone.
// If the object is not a GameFlow, the cast yields null and i() stays null.
void GameFlow_Template::OnCreated() {
  if (i()) return node().Destroy();
  instance = dynamic_cast<GameFlow*>(this);
  node().KeepAcrossScenes();
}

void GameFlow_Template::Update() {
  if (!Input::BackKeyPressed() || NoAndroidBack) return;
  OnAndroidBackButtonPress.Fire(PopUp::i() && PopUp::IsAnyPopUpActive());
}

void GameFlow_Template::OnPause(bool paused) {
  if (paused) SaveAndQuit();
}

// The behaviour is set first because LoadProfile reads VersionCode from it, and LoadSession
// follows LoadProfile because it reads the level's copy out of the profile. A null behaviour is
// replaced by the one in the resources.
void GameFlow_Template::Initialize(std::shared_ptr<GameBehaviour> myBehaviour, Action callback) {
  if (!myBehaviour) myBehaviour = Resources::Load<GameBehaviour>(GameBehaviour_ResourcesLocation());
  GameBehaviour::SetCurrent(std::move(myBehaviour));
  Scenes::Load(loadingSceneName(), LoadMode::kAdditive);
  Time::SetTargetFrameRate(kFramesPerSecond);
  Scenes::OnActiveChanged().Add(this, &GameFlow_Template::SceneChanged);
  LoadProfile();
  LoadSession();
  if (auto* splash = Canvas_Template::i()) splash->StartSplashAnimation();
  if (profile_->NewProfile) FirstInit();
  if (callback) callback();
}

void GameFlow_Template::StartGame(StatusCallback callback) {
  CheckDiscrepancy();
  // A counter that was never set starts from the ID of the level in the loaded session.
  if (profile_->levelCounter <= 0) profile_->levelCounter = CurrentSession->Parameters().ID;
  StartRoutine(StartSequence(std::move(callback)));
}

// With an ad the callback hears Waiting_For_User, User_Finished and then Ready; without one it
// hears only Ready. It is taken by value so that it lives across the waits.
Routine GameFlow_Template::StartSequence(StatusCallback callback) {
  if (profile_->NewProfile) {
    GEvent_GF_NewUser{.lang = Localization::SelectedCode()}.FireEvent("GE: New User Registered");
  }
  AdManager* ads = AdManager::i();
  const bool hasAd = ads && ads->HasInitialDynamicAd();
  if (hasAd) callback(OstrelInitStatus::Waiting_For_User);
  // Set before the ad is shown: if the ad ended at once, setting it afterwards would undo the ad's
  // own true and the loop below would never end.
  LoadingScreenManager::InitialAdFinished = !hasAd;
  if (ads) ads->ShowInitialDynamicAd([] { LoadingScreenManager::InitialAdFinished = true; });
  if (hasAd) {
    while (!LoadingScreenManager::InitialAdFinished) co_await NextFrame();
    callback(OstrelInitStatus::User_Finished);
  }
  FinishSplash(callback);
}

void GameFlow_Template::FinishSplash(const StatusCallback& callback) {
  GEvent_GF_AfterSplash{}.FireEvent("GameFlow: Finished Splash");
  SoundSystem* sound = SoundSystem::i();
  if (sound && !RemoteConfigManager::Music().disableMusic) sound->PlayMusicAlias("music");
  if (SessionInProgress()) ReopenSavedLevel();
  MenuLoaded();
  callback(OstrelInitStatus::Ready);
  GoToGame_Internal(kNextLevel);
}

void GameFlow_Template::ReopenSavedLevel() {
  const LevelParameters& level = CurrentSession->Parameters();
  // The flag is consumed by the next loading screen, which then shows the initial ad. With a
  // threshold of 5, levels 5 and up set it.
  if (level.ID >= RemoteConfigManager::Ads().THRLVL_INITIAL_INTERSTITIAL) {
    LoadingScreenManager::InitInterstitial = true;
  }
  // A level that is about to be dropped must not keep the loading screen from what comes instead.
  if (CanResume(NextLevelID())) ChangeScene(level.SceneName, SplashToGame_LoadingScreen());
}

void GameFlow_Template::MenuLoaded() {
  if (std::exchange(profile_->NewProfile, false)) SaveChangedProfile();
  if (SessionFinished()) {
    // A level may start within this frame, and its session must be left alone.
    StartRoutine(After(NextFrame(), [this, finished = CurrentSession] {
      // Holding the pointer keeps the finished session alive, so a new session cannot take its
      // address and pass for it. After FinishSplash, GoToGame_Internal has normally replaced it
      // within the same frame, and nothing is left to do.
      if (CurrentSession == finished) SessionDispose(/*noUI=*/false, /*fromMenu=*/false);
    }));
  }
  FireOnMenuSceneLoaded();
}

void GameFlow_Template::GoToGame(int level_id) {
  // Resolved here so that the levels menu case passes on a real level number as level_relative,
  // not -1.
  if (level_id == kNextLevel) level_id = NextLevelID();
  GoToGame_Internal(level_id, false, GB_UseLevelsMenu() ? level_id : 0);
}

void GameFlow_Template::GoToGame_Internal(int level_id, bool discardOldSession, int level_relative,
                                          int tile, bool finalLevelonTile) {
  // Once only replays are left, any positive level becomes level 0. The negative codes pass this
  // test and are handled below.
  if (level_id == kReplayLevel || (level_id > 0 && OnlyReplaysLeft())) {
    level_id = level_relative = tile = 0;
    finalLevelonTile = false;
  }
  // Read before FinishSession, which may replace the session: a level with a scene of its own
  // counts as a game scene only while its session is there. NextLevelID depends on the same
  // answer.
  const LoadingMode mode = isGameScene() ? GameToGame_LoadingScreen() : MenuToGame_LoadingScreen();
  if (level_id == kNextLevel) level_id = NextLevelID();
  // A level in progress that is not the one asked for is dropped, and a finished one is reported
  // and stored. Either way an unstarted session takes its place.
  if (!CanResume(level_id)) FinishSession(discardOldSession);

  if (level_id == kLevelMap) return ChangeScene(levelsMenuSceneName(), GameToMenu_LoadingScreen());
  if (level_id == kMenu) return ChangeScene(menuSceneName(), GameToMenu_LoadingScreen());

  // Without a relative number, the position within the tile is worked out: level 13 on tile 2
  // gives 13 - 5 * 2 = 3.
  const int level = level_relative != 0 ? level_relative : level_id - kLevelsPerTile * tile;
  const bool lastLevel =
      GB_UseLevelsMenu() && finalLevelonTile && level_id != DBReader::GetMaxLevel();
  // A resumed session is no longer new, so it skips the start and goes straight to its scene.
  if (CurrentSession->NewSession && !StartNewSession(level_id, level, tile, lastLevel)) {
    return ChangeScene(menuSceneName(), GameToMenu_LoadingScreen());
  }
  ChangeScene(CurrentSession->Parameters().SceneName, mode);
}

bool GameFlow_Template::OnlyReplaysLeft() const {
  return GB_EndGame_Behaviour() == EndGameBehaviourEnum::LoadLevel0 && profile_->GameBeated();
}

bool GameFlow_Template::MapIsRetired() const {
  return GB_EndGame_RemoveMapButton() && OnlyReplaysLeft();
}

int GameFlow_Template::NextLevelID() {
  // An empty history means that no level has been stored yet, so play begins at level 1.
  return profile_->LevelHistory().empty() ? 1 : profile_->GetNextLevel_ID(isGameScene());
}

bool GameFlow_Template::CanResume(int level_id) const {
  // SessionInProgress also rules out a null session, so it must come before the ID is read.
  return !LeavingEndsSession() && SessionInProgress() &&
         CurrentSession->Parameters().ID == level_id;
}

// A level for which no puzzle can be found leaves nothing behind.
bool GameFlow_Template::StartNewSession(int level_id, int level, int tile, bool lastLevel) {
  if (!CurrentSession->StartSession(level_id, level, tile, lastLevel)) {
    ReplaceSession();
    return false;
  }
  // Saved before the event goes out, so the started level is already on the disk when listeners
  // hear of it.
  SaveNow();
  const auto& puzzle = CurrentSession->Parameters()._puzzleParams;
  GEvent_GF_PlayerGoesIntoNewSession{.level_id = level_id,
                                     .puzzle_id = puzzle ? puzzle->PuzzleID : 0}
      .FireEvent("Player Goes Into New Session");
  return true;
}

void GameFlow_Template::ChangeScene(const std::string& sceneName, LoadingMode Mode,
                                    Action callback) {
  // A level draws from few of the sprites' pages, and the others go once unused: decoded again
  // only as the menu or the map first drew them, they took that frame a tenth of a second.
  if (!IsGameScene(sceneName)) Sprites::UploadPagesAhead();
  // The loading screen takes the callback itself. The other two modes keep it in unicoCallback_,
  // which SceneChanged runs once; that slot holds a single callback, so a further change in these
  // modes replaces it, even with an empty one.
  switch (Mode) {
    case LoadingMode::LoadingScreen:
      LoadingScreenManager::LoadScene(sceneName, std::move(callback));
      break;
    case LoadingMode::Sync:
      Scenes::Load(sceneName);
      unicoCallback_ = std::move(callback);
      break;
    case LoadingMode::ASync:
      Scenes::LoadAsync(sceneName);
      unicoCallback_ = std::move(callback);
      break;
  }
  // Sent once the change has been requested; in ASync mode the new scene need not be active yet.
  GEvent_GF_SceneChange{.sceneName = sceneName}.FireEvent("GameFlow: Changing Scene");
}

void GameFlow_Template::ChangeScene(int buildIndex, LoadingMode Mode, Action callback) {
  ChangeScene(Scenes::NameAt(buildIndex), Mode, std::move(callback));
}

const std::string& GameFlow_Template::CurrentScene() { return Scenes::Active().Name(); }

bool GameFlow_Template::IsGameScene(std::string_view sceneName) const {
  // Besides the common game scene, the scene named by a started session counts. An unstarted
  // session is not asked for one.
  if (sceneName == gameSceneName()) return true;
  return CurrentSession && !CurrentSession->NewSession &&
         CurrentSession->Parameters().SceneName == sceneName;
}

bool GameFlow_Template::IsOtherScene(std::string_view sceneName) const {
  // The loading scene is not excluded, nor is a level's own scene, so a name can be both a game
  // scene and an other scene.
  return sceneName != splashSceneName() && sceneName != menuSceneName() &&
         sceneName != gameSceneName() && sceneName != levelsMenuSceneName();
}

}  // namespace quillet
