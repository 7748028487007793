/*
 * Swaps the menu between a ready sign and a countdown, on enabling and then, if asked, at each
 * timer update.
 */
#include "meta/DailyGift/DailyGiftUI.h"

#include "foundation/time/TimeSystem.h"
#include "foundation/utils/Extensions.h"
#include "meta/DailyGift/DailyGiftManager.h"
#include "platform/ui/Text.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {

void DailyGiftUI::GetGift() {
  if (OpenPopUp) PopUp::ShowAdvancedPopUp(PopUp::DAILYGIFT_ADV_POPUP);
}

void DailyGiftUI::OnEnabled() {
  if (Auto_CheckWithTime_System) {
    TimeSystem::OnTimerUpdate->AddWhileEnabled(this, &DailyGiftUI::Refresh);
  }
  // Done at once, so that no stale sign stands until the first timer update.
  Refresh();
}

void DailyGiftUI::Refresh() {
  auto* gifts = DailyGiftManager::i();
  if (!gifts) return;
  const bool ready = gifts->isGiftReady();
  GiftReadyButton->SetActive(ready);
  GiftReadyText->SetActive(ready);
  GiftNotReadyText->SetActive(!ready);
  TimerText->node().SetActive(!ready);
  if (CheatButton) CheatButton->SetActive(false);
  // The countdown is hidden by now, and the time left turns negative once the gift is due.
  if (ready) return;
  TimerText->SetText(Extensions::ToString_DaysToSeconds_digitalFormat(gifts->TimeToNextGift()));
}

}  // namespace quillet
