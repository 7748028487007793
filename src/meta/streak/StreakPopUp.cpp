/*
 * Plays the popup as a chain in which each animation's end starts the next: ladder, panel, marker,
 * button. Clicks and closing count only once the chain has ended, and closing runs the exits in
 * reverse.
 */
#include "meta/streak/StreakPopUp.h"

#include "meta/streak/StreakLadder.h"
#include "meta/streak/StreakManager.h"
#include "ui/toolkit/Template_Animation_UIPanel.h"

namespace quillet {

void StreakPopUp::InitializePopUp() {
  if (!std::exchange(opened_, true)) StartRoutine(Open());
}

Routine StreakPopUp::Open() {
  co_await ladder->Compose();
  UIAnimPanel->StartEnterAnimation([this] { StartRoutine(ShowProgress()); });
}

Routine StreakPopUp::ShowProgress() {
  co_await ladder->MoveMarker(StreakLadder::WAIT_TIME);
  ButtonAnimPanel->StartEnterAnimation([this] { BecomeClickable(); });
}

void StreakPopUp::BecomeClickable() {
  clickable = true;
  if (closeWanted_) ClosePopUp();
}

// Pays once per opening, since ClosePopUp clears clickable and a second click returns early.
void StreakPopUp::PlayClicked() {
  if (!clickable) return;
  StreakManager::GiveStreakReward(/*AdvanceStreak=*/true);
  ClosePopUp();
}

void StreakPopUp::ClosePopUp() {
  // A close during the opening is only remembered here; BecomeClickable carries it out.
  closeWanted_ = opened_;
  if (!std::exchange(clickable, false)) return;
  ButtonAnimPanel->StartExitAnimation([this] {
    UIAnimPanel->StartExitAnimation([this] {
      CallOnce(*OnPopUpClosed);
      node().SetActive(false);
    });
  });
}

}  // namespace quillet
