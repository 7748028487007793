/*
 * Prepares a level and its sound for recording. The controller puts the chosen rank in place on
 * creation and starts the level from OnStart, with a shortened checklist. The music starter works
 * apart from it, by its own flags and the remote configuration.
 */
#include "menus/capture/VideoPlayers.h"

#include "Ads/AdManager.h"
#include "foundation/RemoteConfig/RC_MusicRC.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "game/level/LevelSession.h"
#include "game/level/wheel/GameLineController.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "ui/BackgroundCanvas/BackgroundCanvas.h"
#include "ui/SoundFrameWork/SoundStore.h"
#include "ui/SoundFrameWork/SoundSystem.h"
#include "ui/toolkit/FadeCanvas.h"

namespace quillet {

void GameController_VideoPlayer::OnCreated() {
  GameController::OnCreated();
  // The rank goes in before the two refreshes, so both run with Fondo already in the profile.
  profile().SetCurrentRank(Fondo);
  if (backgroundManager) backgroundManager->Check();
  if (Line) Line->UpdateColor();
}

void GameController_VideoPlayer::OnStart() {
  AdManager::AdCheck_SetScene("GAMEPLAY");
  if (!fCanvas) Trace::LogError("fCanvas en el Start de GameContoller es null");
  currentSession()->hasChest = currentSession()->chestNotificationActive = false;
  StartMe();
}

GCCheckList GameController_VideoPlayer::MakeCheckList() {
  GCCheckList checks = GameController::MakeCheckList();
  // Filters the base class's list down to the items named Anim; if it has none, the list ends up
  // empty.
  std::erase_if(checks, [](const GCCheckListItem& check) { return check.Name != "Anim"; });
  return checks;
}

Routine GameController_VideoPlayer::FireHiddenCoinAnimation(int /*amount*/) {
  Log::Info("VIDEO_PLAYER: ****************NIVEL TERMINADO****************");
  co_return;
}

void MusicStarter_VideoPlayer::OnCreated() {
  system->Initialize(Resources::Load<SoundSettings>(SoundSystem::prefsPathFromResources), store);
  system->InitializeVolumes(sound ? 1 : 0, music ? 1 : 0);
  if (music && !RemoteConfigManager::Music().disableMusic) system->PlayMusicAlias("music");
}

}  // namespace quillet
