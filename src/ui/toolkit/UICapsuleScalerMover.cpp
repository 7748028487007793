/*
 * Turns the difference between the screen and OriginalResolution into a move along one axis: Scale
 * takes the axis and sign from Direction, and Shift adds the result to the anchored position.
 */
#include "ui/toolkit/UICapsuleScalerMover.h"

#include "platform/engine/Screen.h"
#include "ui/toolkit/ResolutionChecker.h"

namespace quillet {
namespace {
constexpr float kShareOfExcess = 0.25f;
}

void UICapsuleScalerMover::OnEnabled() {
  Scale();
  ResolutionChecker::OnScreenResolutionChanged->AddWhileEnabled(this, &UICapsuleScalerMover::Scale);
}

void UICapsuleScalerMover::Scale() {
  using enum ScalerMoverDirectionEnum;
  // With a reference height of 1920 and a screen height of 2400, Up adds 120 and Down subtracts
  // it. A smaller screen reverses the sign.
  const Vec2 shift = (Screen::Size() - OriginalResolution) * kShareOfExcess;
  if (Direction == Up || Direction == Down) {
    AddYPos(Direction == Up ? shift.y : -shift.y);
  } else {
    AddXPos(Direction == Right ? shift.x : -shift.x);
  }
}

void UICapsuleScalerMover::Shift(Vec2 by) {
  if (!myRectTransform) myRectTransform = node();
  myRectTransform->SetAnchoredPosition(myRectTransform->AnchoredPosition() + by);
}

}  // namespace quillet
