/*
 * Pays the streak's reward if asked to, then draws the ladder, moves its marker after the delay
 * and calls onFinish.
 */
#include "meta/streak/StreakMarkerPanel.h"

#include "meta/streak/StreakManager.h"

namespace quillet {

void StreakMarkerPanel::Initialize(Action onFinish, bool givePlayerStreakReward, float delay) {
  if (givePlayerStreakReward) StreakManager::GiveStreakReward(/*AdvanceStreak=*/true);
  // A second call ends the earlier Play, whose onFinish is then skipped.
  StopAllRoutines();
  StartRoutine(Play(std::move(onFinish), delay));
}

bool StreakMarkerPanel::ShowsTips() const { return !*StreakManager::isSuscriptionActive; }

Routine StreakMarkerPanel::Play(Action onFinish, float delay) {
  co_await Compose();
  co_await MoveMarker(delay + WAIT_TIME);
  if (onFinish) onFinish();
}

}  // namespace quillet
