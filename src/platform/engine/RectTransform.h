#pragma once

#include "platform/engine/Math.h"

namespace quillet {

class Node;

// Points of a rectangle, as anchors and pivots. y is up.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// The geometry of a Node. Two anchors mark a box in the parent, as fractions of its size; the
// rectangle is that box grown by the size delta, with its pivot moved by the anchored position.
// Scale and rotation act around the pivot, which is the origin of the node's local space.
class RectTransform {
 public:
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 delta);
  // From the anchors to the lower-left and the upper-right corner.
  Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);  // with the present anchors
  void SetSize(Axis axis, float size);
  Rect LocalRect() const { return Rect::Between(-size_ * pivot_, size_ - size_ * pivot_); }

  Vec2 LocalPosition() const;  // of the pivot, in the parent's local space
  void SetLocalPosition(Vec2 position);
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  float Rotation() const { return rotation_; }  // degrees, counter-clockwise
  void SetRotation(float degrees);

  // World units under a camera canvas, screen pixels under an overlay canvas.
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 position);
  float WorldRotation() const;
  void SetWorldRotation(float degrees);
  Vec2 WorldScale() const { return {ToWorld().xAxis.Length(), ToWorld().yAxis.Length()}; }
  Rect WorldBounds() const { return ToWorld().Bounds(LocalRect()); }
  const Affine& ToWorld() const;
  Affine ToLocal() const { return ToWorld().Inverse(); }

 protected:
  void Reshape();

 private:
  Node& Self();
  const Node& Self() const;
  Rect AnchorBox() const;
  void Move();
  void Invalidate();

  Vec2 anchorMin_ = kCentre;
  Vec2 anchorMax_ = kCentre;
  Vec2 pivot_ = kCentre;
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_;
  Vec2 size_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  mutable Affine toWorld_;
  mutable bool stale_ = true;
};

}  // namespace quillet
