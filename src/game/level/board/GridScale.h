#pragma once

#include "platform/ui/LayoutGroup.h"

namespace quillet {

// A grid whose children keep their designed size and are scaled into their cells, so that letters
// and marks keep their proportions in a crossword of any size.
class GridScale : public GridLayout {
 public:
  Vec2 originalCellSize{100, 100};

  float ScaleSize_X() const { return cellSize.x / originalCellSize.x; }
  float ScaleSize_Y() const { return cellSize.y / originalCellSize.y; }

 protected:
  void PlaceInCell(Node& child, Axis axis, float position) override {
    const float beforePivot = axis == kHorizontal ? child.Pivot().x : 1 - child.Pivot().y;
    const float shift = (cellSize[axis] - originalCellSize[axis]) * beforePivot;
    child.SetScale({ScaleSize_X(), ScaleSize_Y()});
    PlaceChild(child, axis, position + shift, originalCellSize[axis]);
  }
};

}  // namespace quillet
