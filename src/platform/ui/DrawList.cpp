#include "platform/ui/DrawList.h"

#include <limits>

namespace quillet {
namespace {

// The least rectangle around some points.
struct Bounds {
  Vec2 min{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  Vec2 max = -min;

  void Add(Vec2 point) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }
  Rect Area() const { return min.x > max.x ? Rect{} : Rect::Between(min, max); }
};

bool SameTriangle(const DrawList& before, const DrawList& after, const DrawList::Batch& batch,
                  int first) {
  for (int corner = first; corner < first + 3; ++corner) {
    const int index = after.indices[corner];
    if (before.indices[corner] != index) return false;
    if (before.points[batch.firstPoint + index] != after.points[batch.firstPoint + index]) {
      return false;
    }
  }
  return true;
}

void AddTriangle(const DrawList& picture, const DrawList::Batch& batch, int first, Bounds& bounds) {
  for (int corner = first; corner < first + 3; ++corner) {
    bounds.Add(picture.points[batch.firstPoint + picture.indices[corner]].position);
  }
}

}  // namespace

Rect ChangedArea(const DrawList& before, const DrawList& after) {
  const Rect whole = Rect::Between({}, after.size);
  if (before.size != after.size || before.batches != after.batches) return whole;
  Bounds changed;
  for (const DrawList::Batch& batch : after.batches) {
    for (int first = batch.firstIndex; first < batch.firstIndex + batch.indexCount; first += 3) {
      if (SameTriangle(before, after, batch, first)) continue;
      AddTriangle(before, batch, first, changed);
      AddTriangle(after, batch, first, changed);
    }
  }
  return changed.Area().Intersection(whole);
}

}  // namespace quillet
