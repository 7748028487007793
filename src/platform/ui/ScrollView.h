#pragma once

#include "platform/engine/Signal.h"
#include "platform/ui/Pointer.h"

namespace quillet {

// Lets a pointer drag `content`, a child, about within this node's rectangle: it coasts when let go
// and springs back from beyond an edge. The node also needs a ClipMask and something to hit.
class ScrollView : public Component, public DragHandler {
 public:
  Ref<Node> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  Signal<> onScrolled;

  // 0 shows the content's left or lower end, 1 its right or upper end. 0 when it all fits.
  float NormalizedPosition(Axis axis) const;
  void SetNormalizedPosition(Axis axis, float position);
  // The content is larger than the view along `axis`, so that there is somewhere to scroll to.
  bool Overflows(Axis axis) const;
  Vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool Dragging() const { return dragging_; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
  void OnWheel(float notches) override;
  void LateUpdate() override;
  // At rest once it has stopped coasting and stands within its ends.
  double IdleSeconds() const override;
  void OnDisabled() override;

 private:
  // The content's local positions at its two ends.
  struct Range {
    float least;
    float most;
    float Clamp(float position) const { return std::clamp(position, least, most); }
  };

  bool Scrolls(Axis axis) const { return axis == kHorizontal ? horizontal : vertical; }
  Range RangeOn(Axis axis) const;
  void MoveTo(Axis axis, float position);
  void Coast(Axis axis, float seconds);

  Vec2 grabOffset_;
  Vec2 lastPosition_;
  Vec2 velocity_;
  bool dragging_ = false;
};

}  // namespace quillet
