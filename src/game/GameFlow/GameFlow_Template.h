#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/GameFlow/GameFlowSettings.h"
#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Signal.h"

namespace quillet {

class GameFlow;
class LevelSession;
class Profile;
enum class OstrelInitStatus;

// The spine of the game. It owns the player's profile and the level in play for the whole run,
// starts, resumes, ends and saves levels, and moves the player from scene to scene.
class GameFlow_Template : public Component, public GameFlowSettings {
 public:
  using StatusCallback = std::function<void(OstrelInitStatus)>;

  // Level numbers that name no one level.
  static constexpr int kReplayLevel = 0;
  static constexpr int kNextLevel = -1;
  static constexpr int kMenu = -2;
  static constexpr int kLevelMap = -3;

  static inline PerRun<bool> isThisInstanceTest;  // spares the popups their start-up pass

  Signal<> OnStartSession;
  Signal<> OnBeforeSessionFinish;
  Signal<> OnAfterSessionFinish;
  Signal<> OnMenuLevelsSceneLoaded;
  Signal<> OnMenuSceneLoaded;
  Signal<bool /*popUpOpen*/> OnAndroidBackButtonPress;
  Signal<Profile&> OnProfileChanged;  // after it was saved

  // Never null once loaded: whatever ends a session puts a new, unstarted one in its place.
  std::shared_ptr<LevelSession> CurrentSession;
  bool NoAndroidBack = false;  // mutes the back key

  static GameFlow* i();  // null before start-up has made it, and once it has been destroyed
  static bool isInstanceNull();

  Profile* GetProfile() const { return profile_.get(); }  // null until it is loaded
  void SetProfile(std::shared_ptr<Profile> profile) { profile_ = std::move(profile); }

  // Start-up, in this order.
  virtual void Initialize(std::shared_ptr<GameBehaviour> myBehaviour, Action callback);
  void CheckProfileAdaptation();
  virtual void StartGame(StatusCallback callback);
  void MenuLoaded();

  // From level to level.
  virtual void GoToGame(int level_id);
  virtual void GoToGame_Internal(int level_id, bool discardOldSession = false,
                                 int level_relative = 0, int tile = 0,
                                 bool finalLevelonTile = false);
  virtual void BackToMenu(bool Discard);
  virtual void BackToLevelsMenu(bool Discard);
  bool OnlyReplaysLeft() const;  // the last level is beaten, and replay levels follow
  bool MapIsRetired() const;     // and the settings then take the map away

  // Sessions and saves. A position is where the level's coins fly from. The profile is read first:
  // it holds a copy of the level in play.
  void LoadProfile();
  void LoadSession();
  // Reports and stores a finished session, and drops one that is still in progress.
  void FinishSession(bool discardOldSession, std::optional<Vec2> WinButton_Reference_Position = {});
  // Merges the session's gains into the profile, stores it and saves.
  virtual void SessionDispose(bool noUI, bool fromMenu,
                              std::optional<Vec2> WinButton_Reference_Position = {});
  virtual void SessionDiscard(bool Store);
  void StoreSession();
  virtual void SaveAndQuit();
  // Whatever pays, takes, unlocks or records a choice, in the profile or in the level in play, asks
  // for this in the frame that makes the change. At the end of the frame the profile is saved, with
  // a copy of the level in play: one file holds both, so a kill leaves the change on the disk whole
  // or not at all. Once however often this was called, unless it was saved by then; before
  // start-up has loaded them there is nothing to save.
  static void SaveThisFrame();
  // The same at once, and the level's own file after it, at the moments that it is written: the
  // level's start, leaving it, a pause and the quit. The next start reads the level from the
  // profile, so a kill between the two writes parts nothing.
  void SaveNow();
  static bool CheckIfSavedFile(const std::string& SAVE_FILE);
  static bool DeleteSavedFile(const std::string& SAVE_FILE);  // answers whether it existed

  // Scenes. The callback runs once the old scene is gone.
  void ChangeScene(const std::string& sceneName, LoadingMode Mode, Action callback = {});
  void ChangeScene(int buildIndex, LoadingMode Mode, Action callback = {});
  virtual std::string splashSceneName() const = 0;
  virtual std::string menuSceneName() const = 0;
  virtual std::string loadingSceneName() const = 0;
  virtual std::string levelsMenuSceneName() const = 0;
  virtual std::string gameSceneName() const = 0;
  static const std::string& CurrentScene();
  bool IsSplashScene() const { return CurrentScene() == splashSceneName(); }
  bool IsMenuScene() const { return CurrentScene() == menuSceneName(); }
  bool IsLoadingScene() const { return CurrentScene() == loadingSceneName(); }
  bool IsLevelsMenu() const { return CurrentScene() == levelsMenuSceneName(); }
  bool IsGameScene(std::string_view sceneName) const;
  bool isGameScene() const { return IsGameScene(CurrentScene()); }
  bool IsOtherScene(std::string_view sceneName) const;
  bool isOtherScene() const { return IsOtherScene(CurrentScene()); }

  void FireOnStartSession() { OnStartSession.Fire(); }
  void FireOnMenuSceneLoaded() { OnMenuSceneLoaded.Fire(); }
  void FireOnMenuLevelsSceneLoaded() { OnMenuLevelsSceneLoaded.Fire(); }

  void OnCreated() override;
  void Update() override;
  double IdleSeconds() const override { return Time::kForever; }  // the back key is input
  void OnPause(bool paused) override;
  void OnQuit() override { SaveAndQuit(); }

 protected:
  virtual std::string GameBehaviour_ResourcesLocation() const = 0;
  virtual void FirstInit() {}  // for a new profile
  virtual void FinishSplash(const StatusCallback& callback);
  virtual void AdaptGame(int version) = 0;
  virtual void FixMatchProfileToSession(int /*delta*/) {}

 private:
  Routine StartSequence(StatusCallback callback);
  void ReopenSavedLevel();
  int NextLevelID();
  bool CanResume(int level_id) const;
  bool StartNewSession(int level_id, int level, int tile, bool lastLevel);
  void SceneChanged() { CallOnce(unicoCallback_); }

  bool SessionInProgress() const;
  bool SessionFinished() const;
  void ReplaceSession();
  std::shared_ptr<LevelSession> StoredSession();
  void SaveProfile();
  void EndSessionOnLeaving();
  void Fire_PlayerFinishSession(std::shared_ptr<LevelSession> session, int currentcoins,
                                int currentrockets, int currentbullseye);
  void SaveChangedProfile();

  void CheckVersion();
  void CheckDiscrepancy();
  bool IsOutOfStep(int session_ID, int profile_ID) const;
  void FixDiscrepancy_MatchProfile(int session_ID, int profile_ID);

  std::shared_ptr<Profile> profile_;
  RoutineHandle saveAtEndOfFrame_;
  bool saveDue_ = false;
  Action unicoCallback_;  // of a scene change that does without the loading screen
};

}  // namespace quillet
