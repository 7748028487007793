#include "ui/toolkit/ScrollRectEnsureVisible.h"

#include "platform/ui/ScrollView.h"

namespace quillet {

void ScrollRectEnsureVisible::OnCreated() {
  scrollRect_ = node().Get<ScrollView>();
  if (scrollRect_) content_ = scrollRect_->content;
}

void ScrollRectEnsureVisible::CenterOnItem(const Node& target) {
  if (!content_ || !_MaskTransform) return;
  const Vec2 gap = _MaskTransform->WorldBounds().Centre() - target.WorldPosition();
  const Vec2 shift = content_->Parent()->ToLocal().Direction(gap);
  content_->SetLocalPosition(content_->LocalPosition() +
                             Vec2{_LockX ? 0 : shift.x, _LockY ? 0 : shift.y});
  StartRoutine(HoldStill());
}

// The view takes the jump for a movement, and would coast on from it.
Routine ScrollRectEnsureVisible::HoldStill() {
  co_await EndOfFrame();
  scrollRect_->StopMovement();
  co_await NextFrame();
  scrollRect_->StopMovement();
}

void ScrollRectEnsureVisible::CheckAlpha(
    const std::function<void(int, Node&, float)>& doForThisChild) {
  if (!content_ || !_MaskTransform || !doForThisChild) return;
  for (size_t i = 1; i + 1 < content_->ChildCount(); ++i) {
    Node& child = content_->Child(i);
    const float distance = std::abs(_MaskTransform->WorldPosition().x - child.WorldPosition().x);
    doForThisChild(static_cast<int>(i), child, Curve(1 - Progress(distance, alphaMaskSize)));
  }
}

}  // namespace quillet
