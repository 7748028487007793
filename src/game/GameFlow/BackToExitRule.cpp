/*
 * Arms a flag on the first press of the back key and quits on a press that finds it armed, while a
 * timer on the screen disarms it.
 */
#include "game/GameFlow/BackToExitRule.h"

#include "DovrinLocalization/Localization.h"
#include "foundation/device/Toast.h"
#include "game/GameFlow/GameFlow.h"
#include "platform/engine/Application.h"

namespace quillet {

void BackToExitRule::ListenForBackKey(Component& screen) {
  // A press made before the screen was last enabled does not count towards quitting.
  BackToExit_firstClick = false;
  GameFlow* flow = GameFlow::i();
  if (!flow || !BackToExit) return;
  flow->OnAndroidBackButtonPress.AddWhileEnabled(
      &screen, [this, &screen](bool popUpOpen) { AndroidBackButtonPressed(screen, popUpOpen); });
}

void BackToExitRule::AndroidBackButtonPressed(Component& screen, bool HayPopup) {
  if (HayPopup || LeaveModeOnBackKey()) return;
  // The exchange arms the flag and returns its former value, so one call both tests and sets it.
  if (std::exchange(BackToExit_firstClick, true)) return Application::Quit();
  screen.StartRoutine(
      After(RealSeconds(BackToExit_Time), [this] { BackToExit_firstClick = false; }));
  Toast::ShowToast(Localization::TranslateNoError(BackToExit_Localization_Key));
}

}  // namespace quillet
