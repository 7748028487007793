/*
 * Moves the highlight onto its target every late update, copying size and rotation only from UI
 * targets.
 */
#include "menus/tutorials/TutorialComponent_Focus.h"

namespace quillet {

void TutorialComponent_Focus::LateUpdate() {
  if (!_Target.ImSet()) return;
  if (_Target.IsUI()) FitTo(*_Target.RectTransform);
  Mask_RT->SetWorldPosition(GiveMeCorrectPosition(_Target));
}

void TutorialComponent_Focus::FitTo(const Node& target) {
  const Vec2 size = target.Size();
  const float side = std::max(size.x, size.y);
  Mask_RT->SetAnchors(kCentre, kCentre);
  // A 120 by 40 target with an offset of 10 by 10 gives 130 by 130 when squared.
  Mask_RT->SetSize((Squared ? Vec2{side, side} : size) + Offset_Vector);
  Mask_RT->SetRotation(target.Rotation());
}

}  // namespace quillet
