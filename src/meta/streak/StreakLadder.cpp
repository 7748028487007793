/*
 * Lays out a window of the streak's steps and moves a marker over it. Compose takes the slates
 * from the pool, waits for the layout and stores the marker's start and target; MoveMarker then
 * plays the way between them, so it has to come after Compose. Steps count from 0 here, while the
 * player sees them from 1.
 */
#include "meta/streak/StreakLadder.h"

#include <algorithm>

#include "DovrinLocalization/Localization.h"
#include "foundation/time/TimeSystem.h"
#include "foundation/utils/Extensions.h"
#include "meta/streak/StreakManager.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

namespace quillet {
namespace {

constexpr float kLeastCellWidth = 150;
constexpr float kNumberChangesAt = 0.35f;  // of the marker's way
// A remote ladder may have any length: only this many steps, around the current one, are shown.
constexpr int kMostShownSteps = 10;

}  // namespace

void StreakLadder::OnEnabled() {
  TimeSystem::OnTimerUpdate->AddWhileEnabled(this, &StreakLadder::ShowBoostTime);
}

Routine StreakLadder::Compose() {
  const int top = StreakManager::TopStep();
  const int shown = std::min(top + 1, kMostShownSteps);
  // Centres the window on the current step but keeps it on the ladder. With a top of 19 and 10
  // shown, step 12 gives 12 - 5 = 7, so steps 7 to 16; step 18 gives 13, held to 10, so steps 10
  // to 19.
  FirstShownStep = std::clamp(StreakManager::CurrentStreak() - shown / 2, 0, top + 1 - shown);
  ThingInitial.reset();
  SlatePool.ReturnAll();
  FitGrid(shown);
  SlatesInUse.assign(shown, nullptr);
  // Runs from the top down, because the grid's first child is the top step, while SlatesInUse is
  // filled from the lowest shown step up.
  for (int index = shown - 1; index >= 0; --index) {
    StreakSlate& slate = SlatePool.Take();
    slate.node().SetSiblingIndex(SIZE_MAX);
    const int step = FirstShownStep + index;
    const auto& rewards = (*StreakManager::StreakRewards)[step];
    slate.Initialize(step, top, StreakManager::GetAmountOfRewardOnBeesFrom(rewards));
    SlatesInUse[index] = slate;
  }
  ActivateBees(0, /*instant=*/false);
  co_await NextFrame();

  // The slates' positions are read just below, so the layout must have placed them by now.
  Layout::ForceNow(SlateGrid->node());
  const int current = StreakManager::CurrentStreak();
  const int last = StreakManager::LastStreak();
  ThingTarget = PlaceOf(current).value_or(ThingTarget);
  // If the last step lies outside the window there is no start, and the marker appears at its
  // target without moving.
  if (last != current) ThingInitial = PlaceOf(last);
  MovingThingRT->SetLocalPosition(ThingInitial.value_or(ThingTarget));
  ShowStep(ThingInitial ? last : current);
  if (ThingInitial) ActivateBees(last, /*instant=*/true);
}

// More steps than the grid was made for share the width that it had.
void StreakLadder::FitGrid(int steps) {
  const int columns = SlateGrid_OriginalColumnRestrain;
  if (steps <= columns) return;
  const float rowWidth = (SlateGrid_OriginalCellSize.x + SlateGrid_OriginalSpacing) * columns;
  // Cells of 220 with a spacing of 20 in 5 columns make a row of 1200. Six steps get 1200 / 6 - 20
  // = 180 each; ten would get 100 and are held at 150, which makes the row wider than before.
  SlateGrid->cellSize.x = std::max(kLeastCellWidth, rowWidth / steps - SlateGrid_OriginalSpacing);
  SlateGrid->columns = steps;
  SlateGrid->SetLayoutDirty();
  MovingThingRT->SetSize(kHorizontal, SlateGrid->cellSize.x);
}

std::optional<Vec2> StreakLadder::PlaceOf(int step) const {
  const int index = step - FirstShownStep;
  if (index < 0 || index >= std::ssize(SlatesInUse)) return std::nullopt;
  return SlatesInUse[index]->node().LocalPosition();
}

Routine StreakLadder::MoveMarker(float wait) {
  co_await Seconds(ThingInitial ? wait : wait / 2);
  if (ThingInitial) {
    bool renumbered = false;
    co_await Tween(ThingMoveTime, [&](float t) {
      MovingThingRT->SetLocalPosition(Lerp(*ThingInitial, ThingTarget, ThingMoveCurve(t)));
      MovingThingRT->SetScale({ThingMoveCurve_Scale(t), 1});
      // The exchange lets the number change once, in the first frame past this point of the way.
      if (t > kNumberChangesAt && !std::exchange(renumbered, true)) {
        ShowStep(StreakManager::CurrentStreak());
      }
    });
  }
  ActivateBees(StreakManager::CurrentStreak(), /*instant=*/false);
}

void StreakLadder::ActivateBees(int step, bool instant) {
  for (int index = FirstShownStep; StreakSlate * slate : SlatesInUse) {
    const bool active = index++ == step;
    slate->ActivateAnimator(active, active && instant);
  }
}

// The number and the top look follow the given step, while the games and bees ahead come from the
// current streak. At most one tip shows: bees ahead come first, then a running boost, then the top
// step's.
void StreakLadder::ShowStep(int step) {
  const bool onTop = step >= StreakManager::TopStep();
  ThingText->SetText(std::to_string(step + 1));
  ThingNormalGO->SetActive(!onTop);
  ThingLastGO->SetActive(onTop);

  const auto [games, bees] = StreakManager::AmountOfGamesForNextBeeReward();
  const bool beesAhead = !onTop && games > 0;
  const bool boosted = StreakManager::IsStreakBoostActive();
  TipGO->SetActive(ShowsTips() && beesAhead);
  BoosterActiveGO->SetActive(ShowsTips() && !beesAhead && boosted);
  MaxTipGO->SetActive(ShowsTips() && !beesAhead && !boosted);

  // Despite their names, the first key is the plural one.
  const char* key = games > 1 ? "<STREAK_TIP>" : "<STREAK_TIP_PLURAL>";
  TipText->SetText(Localization::Translate(key, {std::to_string(games)}));
  TipBeeAmountText->SetText(std::to_string(bees));
  ShowBoostTime();
}

void StreakLadder::ShowBoostTime() {
  // The timer calls this too, also while the boost's tip is hidden.
  if (!BoosterActiveGO->ActiveSelf()) return;
  TimeTipText->SetText(
      Extensions::ToString_DaysToSeconds_digitalFormat(StreakManager::StreakBoostReminingTime()));
}

}  // namespace quillet
