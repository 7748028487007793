#pragma once

#include <optional>
#include <vector>

#include "meta/streak/StreakSlate.h"
#include "platform/engine/Curve.h"
#include "platform/engine/Template.h"

namespace quillet {

class GridLayout;

// Draws the streak as a row of steps, with a marker that moves from the last step to the current
// one, and a tip on what lies ahead. It only reads the streak.
class StreakLadder : public Component {
 public:
  static constexpr float WAIT_TIME = 1;  // before the marker moves

  Ref<GridLayout> SlateGrid;  // its first child is the top step
  Vec2 SlateGrid_OriginalCellSize;
  float SlateGrid_OriginalSpacing = 0;
  int SlateGrid_OriginalColumnRestrain = 0;
  Pool<StreakSlate> SlatePool;

  // The marker. It shares its local space with the slates.
  Ref<Node> MovingThingRT;
  Ref<Text> ThingText;
  Ref<Node> ThingNormalGO;
  Ref<Node> ThingLastGO;
  Curve ThingMoveCurve;
  Curve ThingMoveCurve_Scale;
  float ThingMoveTime = 0.15f;

  // The tips: the next bees, the top step, and a running boost.
  Ref<Node> TipGO, MaxTipGO, BoosterActiveGO;
  Ref<Text> TipText, TipBeeAmountText, TimeTipText;

  // Lays the steps out, and a frame later puts the marker where it starts.
  Routine Compose();
  // Waits, for half as long if the marker stays where it is, and takes it to the current step.
  Routine MoveMarker(float wait);

  void OnEnabled() override;

 protected:
  virtual bool ShowsTips() const { return true; }

 private:
  void FitGrid(int steps);
  std::optional<Vec2> PlaceOf(int step) const;
  void ActivateBees(int step, bool instant);
  void ShowStep(int step);
  void ShowBoostTime();

  std::vector<Ref<StreakSlate>> SlatesInUse;  // by step, from the first shown
  int FirstShownStep = 0;
  Vec2 ThingTarget;
  std::optional<Vec2> ThingInitial;  // only when the marker has to move
};

}  // namespace quillet
