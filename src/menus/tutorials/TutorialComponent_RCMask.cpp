/*
 * Places a hole over the target and lays four blockers around it, then repeats this every frame
 * while a target is set. The start is reported once, after the first placement.
 */
#include "menus/tutorials/TutorialComponent_RCMask.h"

#include "foundation/trace/Trace.h"

namespace quillet {

void TutorialComponent_RCMask::StartComponent(Tutorial&, Action afterAnimationCallback) {
  StartRoutine(Surround(std::move(afterAnimationCallback)));
}

Routine TutorialComponent_RCMask::Surround(Action afterAnimationCallback) {
  co_await EndOfFrame();
  const Rect hole = PlaceHole();
  if (Blockers.size() != 4) {
    Trace::LogError("TutorialComponent_Blocker: No hay 4 blockers!");
    // Reported even so, or the tutorial would wait for this component forever.
    ReportStart(afterAnimationCallback);
    co_return;
  }
  PlaceBlockers(hole);
  ReportStart(afterAnimationCallback);
  // The hole follows its target when the screen changes.
  while (_Target.ImSet()) {
    co_await NextFrame();
    PlaceBlockers(PlaceHole());
  }
}

Rect TutorialComponent_RCMask::PlaceHole() {
  if (_Target.ImSet()) {
    Mask->SetWorldPosition(GiveMeCorrectPosition(_Target));
    if (_Target.IsUI()) Mask->SetSize(_Target.RectTransform->Size());
  }
  const Vec2 room = Mask->Parent()->Size();
  const Vec2 perUnit{1 / room.x, 1 / room.y};
  // In a parent 1000 wide, an anchor of 0.5 and an offset of -100 give 0.4.
  const Vec2 min = Mask->AnchorMin() + Mask->OffsetMin() * perUnit;
  const Vec2 max = Mask->AnchorMax() + Mask->OffsetMax() * perUnit;
  Mask->Span(min, max);
  return Rect::Between(min, max);
}

// Each reaches a whole screen beyond the edges, so it is three screens long.
void TutorialComponent_RCMask::PlaceBlockers(Rect hole) {
  const Vec2 min = hole.Min();
  const Vec2 max = hole.Max();
  // Turns a place on the screen into one on a blocker that runs from -1 to 2: 0.5 stays 0.5, and
  // 0.2 becomes 0.4.
  const Vec2 centre = (hole.Centre() + Vec2{1, 1}) / 3;
  Blockers[0]->Pivoted({0, centre.y}).Span({max.x, -1}, {2, 2});
  Blockers[1]->Pivoted({1, centre.y}).Span({-1, -1}, {min.x, 2});
  Blockers[2]->Pivoted({centre.x, 0}).Span({-1, max.y}, {2, 2});
  Blockers[3]->Pivoted({centre.x, 1}).Span({-1, -1}, {2, min.y});
}

}  // namespace quillet
