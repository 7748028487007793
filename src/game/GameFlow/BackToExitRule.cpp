#include "game/GameFlow/BackToExitRule.h"

#include "DovrinLocalization/Localization.h"
#include "foundation/device/Toast.h"
#include "game/GameFlow/GameFlow.h"
#include "platform/engine/Application.h"

namespace quillet {

void BackToExitRule::OnEnabled() {
  BackToExit_firstClick = false;
  GameFlow* flow = GameFlow::i();
  if (!flow || !BackToExit) return;
  flow->OnAndroidBackButtonPress.AddWhileEnabled(this, &BackToExitRule::AndroidBackButtonPressed);
}

void BackToExitRule::AndroidBackButtonPressed(bool HayPopup) {
  if (HayPopup) return;
  if (std::exchange(BackToExit_firstClick, true)) return Application::Quit();
  StartRoutine(After(RealSeconds(BackToExit_Time), [this] { BackToExit_firstClick = false; }));
  Toast::ShowToast(Localization::TranslateNoError(BackToExit_Localization_Key));
}

}  // namespace quillet
