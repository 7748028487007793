/*
 * Turns anchors, pivot, offset and size delta into a size and a world transform. Setters store
 * through Change, then call Reshape if the size may differ or Move if only the placement does.
 * Sizes are pushed down the tree at once, while transforms are merely marked stale and rebuilt by
 * ToWorld on demand.
 */
#include "platform/engine/RectTransform.h"

#include "platform/engine/Node.h"
#include "platform/engine/World.h"

namespace quillet {
namespace {

// Stores a new, finite value and says whether it did.
bool Change(Vec2& field, Vec2 value) {
  if (field == value || !std::isfinite(value.x) || !std::isfinite(value.y)) return false;
  field = value;
  return true;
}

}  // namespace

// Valid only because a RectTransform exists solely as the base of a Node.
Node& RectTransform::Self() { return static_cast<Node&>(*this); }
const Node& RectTransform::Self() const { return static_cast<const Node&>(*this); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // Kept in a variable so that both anchors are stored before the single Reshape.
  const bool minChanged = Change(anchorMin_, min);
  if (Change(anchorMax_, max) || minChanged) Reshape();
}

void RectTransform::SetPivot(Vec2 pivot) {
  if (!Change(pivot_, pivot)) return;
  Move();
  // The size is the same, but LocalRect is measured from the pivot and has shifted.
  Self().Notify(&Component::OnSizeChanged);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  if (Change(anchoredPosition_, position)) Move();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  if (Change(sizeDelta_, delta)) Reshape();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // With offsets 10 and -20 and pivot 0.5, the position becomes -5 and the delta -30.
  SetAnchoredPosition(min + (max - min) * pivot_);
  SetSizeDelta(max - min);
}

// With anchors spanning a parent 200 wide, a width of 150 is stored as a delta of -50.
void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - AnchorBox().Size()); }

void RectTransform::SetSize(Axis axis, float size) {
  Vec2 delta = sizeDelta_;
  delta[axis] = size - AnchorBox().Size()[axis];
  SetSizeDelta(delta);
}

Rect RectTransform::AnchorBox() const {
  const Node* parent = Self().Parent();
  const Rect space = parent ? parent->LocalRect() : Rect{};
  const Vec2 corner = space.At(anchorMin_);
  const Vec2 size = space.Size() * (anchorMax_ - anchorMin_);
  return {corner.x, corner.y, size.x, size.y};
}

Vec2 RectTransform::LocalPosition() const { return AnchorBox().At(pivot_) + anchoredPosition_; }

void RectTransform::SetLocalPosition(Vec2 position) {
  SetAnchoredPosition(position - AnchorBox().At(pivot_));
}

void RectTransform::SetScale(Vec2 scale) {
  if (Change(scale_, scale)) Move();
}

void RectTransform::SetRotation(float degrees) {
  if (rotation_ == degrees || !std::isfinite(degrees)) return;
  rotation_ = degrees;
  Move();
}

void RectTransform::SetWorldPosition(Vec2 position) {
  const Node* parent = Self().Parent();
  SetLocalPosition(parent ? parent->ToLocal()(position) : position);
}

float RectTransform::WorldRotation() const {
  const Node* parent = Self().Parent();
  return rotation_ + (parent ? parent->WorldRotation() : 0);
}

void RectTransform::SetWorldRotation(float degrees) {
  const Node* parent = Self().Parent();
  SetRotation(degrees - (parent ? parent->WorldRotation() : 0));
}

const Affine& RectTransform::ToWorld() const {
  // The parent's ToWorld refreshes the ancestors in turn, so a fresh node has no stale one above
  // it. Invalidate relies on this to stop early.
  if (std::exchange(stale_, false)) {
    const Affine local = Affine::From(LocalPosition(), rotation_, scale_);
    const Node* parent = Self().Parent();
    toWorld_ = parent ? parent->ToWorld() * local : local;
  }
  return toWorld_;
}

// Sizes are kept up to date at once, because components react to them. Positions wait to be asked.
void RectTransform::Reshape() {
  Move();
  // An unchanged size ends the descent, but Move has already run, since new anchors can shift a
  // node without resizing it.
  if (!Change(size_, AnchorBox().Size() + sizeDelta_)) return;
  // Children are resized before this node's own hook, which can then read their new sizes.
  for (size_t i = 0; i < Self().ChildCount(); ++i) Self().Child(i).Reshape();
  Self().Notify(&Component::OnSizeChanged);
}

void RectTransform::Move() {
  World::Touch(Self());
  Invalidate();
}

// Whatever lies below a stale transform is stale already.
void RectTransform::Invalidate() {
  if (std::exchange(stale_, true)) return;
  for (const auto& child : Self().children_) child->Invalidate();
}

}  // namespace quillet
