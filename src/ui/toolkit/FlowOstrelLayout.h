#pragma once

#include <span>
#include <vector>

#include "platform/ui/LayoutGroup.h"

namespace quillet::Ostrel::UI {

// Wraps its children into lines, like the words of a paragraph. Lines run along the main axis and
// are stacked along the cross axis. As with any group, call SetLayoutDirty after changing a field.
class FlowOstrelLayout : public LayoutGroup {
 public:
  bool isVertical = false;  // the lines are columns
  Vec2 spacing;
  bool expandWidth = false;  // the gaps grow to fill the room
  bool expandHeight = false;
  bool controlChildWidth = true;
  bool controlChildHeight = true;
  bool clampChildWidth = false;  // controlled children shrink towards their minimum to fit
  bool clampChildHeight = false;
  bool redistributeChild = false;  // every line gets about as many children
  bool useChildScale = false;

  void ComputeLayout(Axis axis) override;
  void ApplyLayout(Axis axis) override;
  void OnDisabled() override;

 private:
  // The sizes of a child, a line or a run of either along one axis. The children's scale is in.
  struct Extent {
    float min = 0;
    float size = 0;
    float flexible = 0;

    void operator+=(const Extent& other);
  };
  struct Item {
    Ref<Node> rect;
    Vec2 scale;
    Extent main;
    Extent cross;
  };
  struct Line {
    std::span<const Item> items;
    Extent main;   // the sum of the items, without the gaps
    Extent cross;  // the largest of them
  };
  // Where a run of items or lines begins, and the gap between two of them.
  struct Spread {
    float start = 0;
    float gap = 0;
  };

  Axis Main() const { return isVertical ? kVertical : kHorizontal; }
  Axis Cross() const { return isVertical ? kHorizontal : kVertical; }
  bool Expands(Axis axis) const { return axis == kHorizontal ? expandWidth : expandHeight; }
  bool Controls(Axis axis) const;
  bool Clamps(Axis axis) const;
  float Available(Axis axis) const { return std::max(0.f, Room(axis)); }
  float Gaps(Axis axis, size_t count) const;

  void Rebuild();
  Extent ExtentOf(const Node& child, Axis axis, float scale) const;
  void CountGreedily(std::vector<int>& counts) const;
  void Redistribute(std::vector<int>& counts) const;
  void AddLine(std::span<const Item> items);
  Extent AllLines() const;
  float RequiredSize(Axis axis) const;

  float Squeezed(Axis axis, const Extent& part, const Extent& whole, size_t count) const;
  float MainSize(const Item& item, const Line& line) const;
  Spread SpreadOut(Axis axis, std::span<const float> sizes) const;
  void PlaceLines() const;
  void PlaceLine(const Line& line, float crossStart, float thickness) const;
  void Place(const Item& item, Axis axis, float position, float size) const;

  std::vector<Item> _items;
  std::vector<Line> _lines;
};

}  // namespace quillet::Ostrel::UI
