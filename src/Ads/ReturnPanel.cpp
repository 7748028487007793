/*
 * Holds what both return panels rely on: the remote settings, the test for a level in play, and a
 * banner that is hidden and later restored as a pair.
 */
#include "Ads/ReturnPanel.h"

#include "Ads/AdManager.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "game/level/GameController.h"
#include "game/level/LevelSession.h"
#include "ui/PopUps/PopUp_Template.h"

namespace quillet {

const AppMaximizedRC& ReturnPanel::Remote() { return RemoteConfigManager::AppMaximizedAd(); }

const LevelSession* ReturnPanel::Session() {
  GameController* level = GameController::i();
  return level ? level->currentSession().get() : nullptr;
}

bool ReturnPanel::IsLevelInPlay() {
  if (AdManager::MinimizedForAd || PopUp_Template::IsAnyPopUpActive()) return false;
  return Session() && !Session()->NewSession && !Session()->FinishedSession;
}

void ReturnPanel::HideBanner() {
  // Or-ing keeps the answer of an earlier call: a second hide may find the banner already gone.
  bannerShown |= AdManager::Banner_Shown();
  AdManager::Banner_Hide();
}

void ReturnPanel::RestoreBanner() {
  // Clearing the flag makes a repeated restore do nothing.
  if (std::exchange(bannerShown, false)) AdManager::Banner_Show();
}

}  // namespace quillet
