/*
 * Opens popups from the buttons around the board and turns game events into signals on the chest
 * panel and the hidden-word button. The listeners are registered in OnEnabled and last while the
 * controller is enabled. Both button lights go through SetLight, which picks one of two colour
 * sets.
 */
#include "game/level/InGameUIController.h"

#include "foundation/events/DataEvents.h"
#include "foundation/persistence/Profile.h"
#include "game/GameFlow/GameFlow.h"
#include "ui/PopUps/PopUp.h"
#include "ui/SoundFrameWork/SoundSystem.h"
#include "ui/toolkit/UIButtonNotification.h"

namespace quillet {
namespace {

// A press while another popup is open is dropped, not kept for later.
void ShowUnlessBusy(std::string_view popUp) {
  if (!PopUp::IsAnyPopUpActive()) PopUp::ShowAdvancedPopUp(popUp);
}

}  // namespace

void InGameUIController::OpenShop() { ShowUnlessBusy(PopUp::MARKET_ADV_POPUP); }

void InGameUIController::ShowSettings() { ShowUnlessBusy(PopUp::SETTINGS_ADV_POPUP); }

void InGameUIController::OpenHidden() { ShowUnlessBusy("HiddenWordsPopUp"); }

void InGameUIController::ShowChestNotification() { chestPanel->Play("ShowAgain"); }

void InGameUIController::OnEnabled() {
  InGameUIController_Template::OnEnabled();
  GEvent_Data_ChestGiven::RegisterWhileEnabled(this, &InGameUIController::OnChestGiven);
  GEvent_Data_OnHiddenAdded::RegisterWhileEnabled(this, &InGameUIController::OnHiddenAdded);
}

void InGameUIController::OnChestGiven(const GEvent_Data_ChestGiven& chest) {
  chestPanel->Play(chest.showPanel ? "Show" : "Hide");
  if (chest.showPanel) SoundSystem::Play("Bonus");
}

void InGameUIController::OnHiddenAdded(const GEvent_Data_OnHiddenAdded& added) {
  // The button is optional, and once the level is over it no longer reacts.
  if (LevelIsOver() || !hiddenNotification) return;
  // Shakes the button and leaves its colours as they are.
  if (added.playAnimationOnly) return hiddenNotification->PlayShakeAnimation();
  // The event only says that something changed; whether the button is lit comes from the profile.
  if (GameFlow* flow = GameFlow::i())
    SetLight(hiddenNotification, flow->GetProfile()->HiddenLightActive);
}

void InGameUIController::SetLight(UIButtonNotification* button, bool lit) const {
  // The quest light passes its optional button without testing it, so null has to be accepted
  // here.
  if (!button) return;
  if (!lit) return button->SetButtonColors(defaultColor, outlineDefaultColor, iconDefaultColor);
  button->SetButtonColors(notificationColor, outlineNotificationColor, iconNotificationColor,
                          /*animate=*/true);
}

}  // namespace quillet
