/*
 * Shifts the scroll content until an item lies at the centre of the mask, and rates the items by
 * their horizontal distance from it. Both need the content found in OnCreated and a mask, and do
 * nothing without them.
 */
#include "ui/toolkit/ScrollRectEnsureVisible.h"

#include "platform/ui/ScrollView.h"

namespace quillet {

void ScrollRectEnsureVisible::OnCreated() {
  mScrollRect = node().Get<ScrollView>();
  if (mScrollRect) mContent = mScrollRect->content;
}

void ScrollRectEnsureVisible::CenterOnItem(const Node& target) {
  if (!mContent || !_MaskTransform) return;
  const Vec2 gap = _MaskTransform->WorldBounds().Centre() - target.WorldPosition();
  // The gap is in world space but the content moves in its parent's, so it is converted as a
  // direction, which ignores the parent's position.
  const Vec2 shift = mContent->Parent()->ToLocal().Direction(gap);
  mContent->SetLocalPosition(mContent->LocalPosition() +
                             Vec2{_LockX ? 0 : shift.x, _LockY ? 0 : shift.y});
  StartRoutine(HoldStill());
}

// The view takes the jump for a movement, and would coast on from it.
Routine ScrollRectEnsureVisible::HoldStill() {
  co_await EndOfFrame();
  mScrollRect->StopMovement();
  co_await NextFrame();
  mScrollRect->StopMovement();
}

void ScrollRectEnsureVisible::CheckAlpha(
    const std::function<void(int, Node&, float)>& doForThisChild) {
  if (!mContent || !_MaskTransform || !doForThisChild) return;
  // Written as i + 1 because the count is unsigned: with no children, count - 1 would wrap round.
  for (size_t i = 1; i + 1 < mContent->ChildCount(); ++i) {
    Node& child = mContent->Child(i);
    const float distance = std::abs(_MaskTransform->WorldPosition().x - child.WorldPosition().x);
    // An item at the centre gets the curve's value at 1, and one alphaMaskSize away its value at
    // 0.
    doForThisChild(static_cast<int>(i), child, Curve(1 - Progress(distance, alphaMaskSize)));
  }
}

}  // namespace quillet
