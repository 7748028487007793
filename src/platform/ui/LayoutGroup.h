#pragma once

#include <vector>

#include "platform/ui/Layout.h"

namespace quillet {

// The base of layouts that arrange their node's active children. After changing a public field of a
// running group, call SetLayoutDirty.
class LayoutGroup : public LayoutController, public LayoutSource {
 public:
  Insets padding;
  Vec2 alignment = kCentre;  // where the children gather when there is room to spare

  // Collects the children on the horizontal pass. An override calls this first.
  void ComputeLayout(Axis axis) override;
  bool ControlsChildren() const override { return true; }
  LayoutSizes Measure(Axis axis) override { return reported_[axis]; }
  void OnChildrenChanged() override { SetLayoutDirty(); }

 protected:
  const std::vector<Ref<Node>>& LayoutChildren() const { return children_; }
  void Report(Axis axis, LayoutSizes sizes) { reported_[axis] = sizes; }

  // Positions count from the group's top left corner, rightwards and downwards.
  static void PlaceChild(Node& child, Axis axis, float position);
  static void PlaceChild(Node& child, Axis axis, float position, float size);
  // 0 at the left or the top, 1 at the right or the bottom.
  float AlignmentOn(Axis axis) const { return axis == kHorizontal ? alignment.x : 1 - alignment.y; }
  float Room(Axis axis) const { return node().Size()[axis] - padding.Along(axis); }
  // Where content of that size begins.
  float Start(Axis axis, float contentSize) const;

 private:
  std::vector<Ref<Node>> children_;
  LayoutSizes reported_[2];
};

// A row or a column. A child keeps its own size unless the group controls that axis; then it gets
// between its minimum and its preferred size, and its flexible share of what is left.
class LinearLayout : public LayoutGroup {
 public:
  explicit LinearLayout(Axis direction, float spacing = 0)
      : direction(direction), spacing(spacing) {}

  Axis direction;
  float spacing;
  bool controlWidth = false;
  bool controlHeight = false;
  bool expandWidth = false;  // every child counts as flexible
  bool expandHeight = false;

  void ComputeLayout(Axis axis) override;
  void ApplyLayout(Axis axis) override;

 private:
  bool Controls(Axis axis) const { return axis == kHorizontal ? controlWidth : controlHeight; }
  LayoutSizes SizesOf(const Node& child, Axis axis) const;
  void PlaceInSlot(Node& child, Axis axis, float position, float slot) const;
  void ApplyAlong();
  void ApplyAcross(Axis axis);
};

// Equal cells, row by row.
class GridLayout : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  int columns = 0;  // 0: as many as fit

  void ComputeLayout(Axis axis) override;
  void ApplyLayout(Axis axis) override;

 protected:
  virtual void PlaceInCell(Node& child, Axis axis, float position) {
    PlaceChild(child, axis, position, cellSize[axis]);
  }

 private:
  int Columns() const;
  float Extent(Axis axis) const;
};

}  // namespace quillet
