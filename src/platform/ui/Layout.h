#pragma once

#include "platform/engine/Node.h"

namespace quillet {

// What a node asks of a layout along one axis. A negative number asks nothing.
struct LayoutSizes {
  float min = -1;
  float preferred = -1;
  float flexible = -1;
  bool operator==(const LayoutSizes&) const = default;
};

// A component that knows how large its node should be. Widths are settled before heights are asked.
class LayoutSource {
 public:
  virtual LayoutSizes Measure(Axis axis) = 0;
  // For each of the three numbers, the highest priority that asks anything wins.
  virtual int LayoutPriority() const { return 0; }

 protected:
  ~LayoutSource() = default;
};

// A component that sets the rectangles of its node's children, or its node's own.
class LayoutController : public Component {
 public:
  // Bottom-up, before ApplyLayout on the same axis.
  virtual void ComputeLayout(Axis /*axis*/) {}
  // Top-down.
  virtual void ApplyLayout(Axis axis) = 0;
  virtual bool ControlsChildren() const { return false; }

  void SetLayoutDirty();
  void OnEnabled() override { SetLayoutDirty(); }
  void OnDisabled() override { SetLayoutDirty(); }
  void OnSizeChanged() override { SetLayoutDirty(); }
};

// Layout is lazy: it runs once a frame, before the meshes are built, for what was marked.
namespace Layout {

// Never negative, and the preferred size is at least the minimum.
LayoutSizes Measure(const Node& node, Axis axis);
// For when what the node asks for has changed.
void MarkDirty(Node& node);
void ForceNow(Node& node);  // that subtree
void ForceAll();            // everything that is marked, on canvases fitted to the screen first

}  // namespace Layout

// States a node's layout sizes outright, or keeps it out of its parent's layout.
class LayoutElement : public Component, public LayoutSource {
 public:
  const LayoutSizes& Sizes(Axis axis) const { return sizes_[axis]; }
  LayoutElement& SetSizes(Axis axis, LayoutSizes sizes);
  LayoutElement& SetMin(Vec2 size) { return SetBoth(&LayoutSizes::min, size); }
  LayoutElement& SetPreferred(Vec2 size) { return SetBoth(&LayoutSizes::preferred, size); }
  LayoutElement& SetFlexible(Vec2 weight) { return SetBoth(&LayoutSizes::flexible, weight); }
  bool Ignored() const { return ignored_; }
  void SetIgnored(bool ignored);

  LayoutSizes Measure(Axis axis) override { return sizes_[axis]; }
  int LayoutPriority() const override { return 1; }
  void OnEnabled() override { Layout::MarkDirty(node()); }
  void OnDisabled() override { Layout::MarkDirty(node()); }

 private:
  LayoutElement& SetBoth(float LayoutSizes::*which, Vec2 value);

  LayoutSizes sizes_[2];
  bool ignored_ = false;
};

// Sizes its node to what the node asks for.
class ContentSizeFitter : public LayoutController {
 public:
  enum class Fit { kUnconstrained, kMin, kPreferred };
  Fit horizontalFit = Fit::kUnconstrained;
  Fit verticalFit = Fit::kUnconstrained;

  void ApplyLayout(Axis axis) override;
};

}  // namespace quillet
