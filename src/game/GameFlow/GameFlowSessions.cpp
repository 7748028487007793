// How the game flow reads, ends, stores and saves sessions.

#include "foundation/events/GameFlowEvents.h"
#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "game/GameFlow/GameFlow.h"
#include "game/GameFlow/GameFlow_Template.h"
#include "game/GameFlow/MenuController.h"
#include "game/level/LevelSession.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Service.h"
#include "platform/services/Files.h"

namespace quillet {
namespace {

std::string SavePath(const std::string& name) { return Service<Files>().DataFolder() + "/" + name; }

// Whether the game could go on from a session that was read from its file.
bool MakesSense(const LevelSession& session) {
  if (session.NewSession) return !session.FinishedSession && session.Words().empty();
  if (session.FinishedSession) return true;
  const LevelParameters& level = session.Parameters();
  return level.ID >= 0 && Scenes::Exists(level.SceneName) && session.IsPlayable() &&
         !session.IsGameEnded();
}

void ShowResultsInMenu(const LevelSession& session, const Profile& profile) {
  MenuController* menu = MenuController::i();
  if (!menu) return Trace::LogWarning("No se ha encontrado a MenuController!");
  menu->ShowSessionResultsUI(session, profile);
}

}  // namespace

bool GameFlow_Template::SessionInProgress() const {
  return CurrentSession && !CurrentSession->NewSession && !CurrentSession->FinishedSession;
}

bool GameFlow_Template::SessionFinished() const {
  return CurrentSession && !CurrentSession->NewSession && CurrentSession->FinishedSession;
}

void GameFlow_Template::ReplaceSession() {
  CurrentSession = std::make_shared<LevelSession>(GB_SessionPersists());
}

void GameFlow_Template::LoadProfile() {
  const auto fresh = std::make_shared<Profile>(VersionCode());
  if (CurrencyManager::i()) fresh->Currency = CurrencyManager::i()->GetInitalCurrency_Dictionary();
  profile_ = fresh->Load();
  if (!profile_->FirstSave) profile_->Save();
}

// A profile without a copy of the level, new or saved before it held one, gets it at once.
void GameFlow_Template::LoadSession() {
  CurrentSession = StoredSession();
  if (!MakesSense(*CurrentSession)) ReplaceSession();
  if (!CurrentSession->FirstSave || !profile_->LevelInPlay.IsObject()) SaveNow();
}

// The profile's copy of the level was saved with the profile, so the two agree. The level's own
// file can be newer, when a kill came between the two, or older, when the profile alone was saved;
// it is read only for a profile saved before it held a copy.
std::shared_ptr<LevelSession> GameFlow_Template::StoredSession() {
  ReplaceSession();
  if (std::shared_ptr<LevelSession> copy = CurrentSession->FromStoredJson(profile_->LevelInPlay)) {
    return copy;
  }
  return CurrentSession->Load();
}

void GameFlow_Template::FinishSession(bool discardOldSession,
                                      std::optional<Vec2> WinButton_Reference_Position) {
  if (!CurrentSession || SessionInProgress()) ReplaceSession();
  CurrentSession->LevelFinished = DateTime::Now();
  if (!SessionFinished()) return;

  OnBeforeSessionFinish.Fire();
  Fire_PlayerFinishSession(CurrentSession, CurrencyManager::Owned(CurrencyManager::MONEY),
                           CurrencyManager::Owned(CurrencyManager::ROCKET),
                           CurrencyManager::Owned(CurrencyManager::BULLSEYE));
  if (discardOldSession) {
    SessionDiscard(true);
  } else {
    SessionDispose(/*noUI=*/true, /*fromMenu=*/false, WinButton_Reference_Position);
  }
  OnAfterSessionFinish.Fire();
}

void GameFlow_Template::Fire_PlayerFinishSession(std::shared_ptr<LevelSession> session,
                                                 int currentcoins, int currentrockets,
                                                 int currentbullseye) {
  GEvent_GF_PlayerFinishSession{.session = session,
                                .CurrentCoins = currentcoins,
                                .CurrentRockets = currentrockets,
                                .CurrentBullseye = currentbullseye,
                                .level = profile_->levelCounter}
      .FireEvent(fmt::format("GF: Player Finished Session, and {} with level ID {}",
                             session->PlayerWon() ? "won" : "lost", session->Parameters().ID));
}

void GameFlow_Template::SessionDispose(bool noUI, bool fromMenu,
                                       std::optional<Vec2> WinButton_Reference_Position) {
  if (!CurrentSession) {
    return Trace::LogError("SessionDispose no encuentra una sesión activa!.\n Abortando...");
  }
  if (!CurrentSession->FinishedSession) Trace::LogWarning("La sesión no se marcó como terminada.");
  if (fromMenu && !IsMenuScene())
    Trace::LogWarning("SessionDispose debe ser llamado desde el Menu");

  profile_->MergeSessionResults(*CurrentSession, WinButton_Reference_Position);
  if (fromMenu && IsMenuScene() && !noUI) ShowResultsInMenu(*CurrentSession, *profile_);
  DeleteSavedFile(CurrentSession->SAVE_FILE());
  StoreSession();
  SaveChangedProfile();
}

// The profile holds a copy of the level too, so the level is dropped from the disk only once the
// profile is saved without it.
void GameFlow_Template::SessionDiscard(bool Store) {
  if (CurrentSession) DeleteSavedFile(CurrentSession->SAVE_FILE());
  if (!Store) {
    ReplaceSession();
    return SaveThisFrame();
  }
  StoreSession();
  SaveChangedProfile();
}

void GameFlow_Template::StoreSession() {
  if (!CurrentSession) return;
  // A session that was never started is no level, aborted or otherwise.
  const bool aborted = SessionInProgress() && GB_SaveAbortedLevelsOnHistory();
  if (CurrentSession->FinishedSession || aborted) {
    profile_->LevelHistory().emplace_back(*CurrentSession);
  }
  ReplaceSession();
}

// The level's file was deleted, and the profile's copy now holds the next, unstarted level.
void GameFlow_Template::SaveChangedProfile() {
  SaveProfile();
  OnProfileChanged.Fire(*profile_);
}

void GameFlow_Template::BackToMenu(bool Discard) {
  if (LeavingEndsSession()) {
    EndSessionOnLeaving();
    if (Discard) SessionDiscard(true);
  }
  ChangeScene(menuSceneName(), GameToMenu_LoadingScreen());
}

void GameFlow_Template::BackToLevelsMenu(bool /*Discard*/) {
  if (LeavingEndsSession()) {
    EndSessionOnLeaving();
    FinishSession(false);
  }
  ChangeScene(levelsMenuSceneName(), MenuToGame_LoadingScreen());
}

// The unstarted session that follows a won or discarded level must stay fit for the next one.
void GameFlow_Template::EndSessionOnLeaving() {
  if (CurrentSession->NewSession) return;
  CurrentSession->FinishedSession = true;
  CurrentSession->LevelFinished = DateTime::Now();
  SaveNow();
}

void GameFlow_Template::SaveAndQuit() {
  if (!profile_) return;
  if (!GB_SessionPersists()) return SessionDiscard(true);
  SaveNow();
}

void GameFlow_Template::SaveThisFrame() {
  GameFlow_Template* flow = i();
  if (!flow || !flow->profile_) return;
  flow->saveDue_ = true;
  if (flow->saveAtEndOfFrame_) return;
  flow->saveAtEndOfFrame_ = flow->StartRoutine(After(EndOfFrame(), [flow] {
    if (flow->saveDue_) flow->SaveProfile();
  }));
}

void GameFlow_Template::SaveNow() {
  if (!profile_) return;
  SaveProfile();
  if (CurrentSession) CurrentSession->Save();
}

void GameFlow_Template::SaveProfile() {
  saveDue_ = false;
  profile_->Save();
}

bool GameFlow_Template::CheckIfSavedFile(const std::string& SAVE_FILE) {
  return Service<Files>().Exists(SavePath(SAVE_FILE));
}

// The twin goes too, or the next start would read the level back from it.
bool GameFlow_Template::DeleteSavedFile(const std::string& SAVE_FILE) {
  const bool existed = CheckIfSavedFile(SAVE_FILE);
  try {
    Service<Files>().Remove(SavePath("temp_" + SAVE_FILE));
    Service<Files>().Remove(SavePath(SAVE_FILE));
  } catch (const FileError& error) {
    Trace::LogError(error.what());
  }
  return existed;
}

}  // namespace quillet
