/*
 * Compares pictures triangle by triangle, to tell which part of the window has changed, how many
 * leading triangles two pictures share, and which triangles are hidden under a later one that
 * fills the window. Triangles are named by the place of their first index, and their corners are
 * looked up through the batch's first point. Nothing here alters a picture or keeps state between
 * calls.
 */
#include "platform/ui/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillet {
namespace {

// The least rectangle around some points.
struct Bounds {
  Vec2 min{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  // The box starts inside out, so the first point added sets both corners, and a box that was
  // given no points is still recognised by Area, which then returns an empty rectangle.
  Vec2 max = -min;

  void Add(Vec2 point) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }
  Rect Area() const { return min.x > max.x ? Rect{} : Rect::Between(min, max); }
};

// One batch serves for both pictures, so the callers first make sure that its first point and
// first index are the same in both. Equal points reached through different indices count as a
// difference.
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

double TriangleArea(const DrawList& picture, const DrawList::Batch& batch, int first) {
  const auto corner = [&](int index) {
    return picture.points[batch.firstPoint + picture.indices[first + index]].position;
  };
  const Vec2 a = corner(1) - corner(0);
  const Vec2 b = corner(2) - corner(0);
  // The products are taken in double, since float would lose digits at window-sized coordinates.
  // Half the absolute cross product is the area whichever way the triangle winds.
  return std::abs(static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x) / 2;
}

// Whether the triangle pair from `first` on is a rectangle, upright, at full alpha, that covers
// the whole window.
bool FillsTheWindow(const DrawList& picture, const DrawList::Batch& batch, int first) {
  Bounds bounds;
  for (int corner = first; corner < first + 6; ++corner) {
    const DrawList::Point& point = picture.points[batch.firstPoint + picture.indices[corner]];
    if (point.color[3] != 255) return false;
    bounds.Add(point.position);
  }
  const auto onEdge = [](float value, float low, float high) {
    return value == low || value == high;
  };
  // Every corner must lie on a corner of the bounding box, so a rotated rectangle fails even when
  // it covers the window.
  for (int corner = first; corner < first + 6; ++corner) {
    const Vec2 position = picture.points[batch.firstPoint + picture.indices[corner]].position;
    if (!onEdge(position.x, bounds.min.x, bounds.max.x) ||
        !onEdge(position.y, bounds.min.y, bounds.max.y)) {
      return false;
    }
  }
  const double area = static_cast<double>(bounds.max.x - bounds.min.x) *
                      static_cast<double>(bounds.max.y - bounds.min.y);
  const double covered =
      TriangleArea(picture, batch, first) + TriangleArea(picture, batch, first + 3);
  // The areas of the two triangles must add up to the box: if one of them has collapsed to a line,
  // the sum is just half. The tolerance is relative, to allow for rounding.
  return bounds.min.x <= 0 && bounds.min.y <= 0 && bounds.max.x >= picture.size.x &&
         bounds.max.y >= picture.size.y && std::abs(covered - area) <= 1e-6 * area;
}

}  // namespace

int FirstSeenTriangle(const DrawList& picture, const std::function<bool(const Texture&)>& opaque) {
  for (auto batch = picture.batches.rbegin(); batch != picture.batches.rend(); ++batch) {
    if (!batch->texture || !opaque(*batch->texture)) continue;
    // Steps back by one triangle, not by a pair, as a quad may follow an odd number of triangles.
    // With 12 indices from 30 on, it tries 36, 33 and 30, and a match at 33 returns triangle 11. A
    // batch of fewer than six indices is passed over.
    for (int first = batch->firstIndex + batch->indexCount - 6; first >= batch->firstIndex;
         first -= 3) {
      if (FillsTheWindow(picture, *batch, first)) return first / 3;
    }
  }
  return 0;
}

SharedStart SharedTriangles(const DrawList& one, const DrawList& other, int most) {
  SharedStart shared;
  // An empty window shares nothing, which also keeps the division below from dividing by zero.
  if (one.size != other.size || one.size.x * one.size.y <= 0) return shared;
  double area = 0;
  const size_t batches = std::min(one.batches.size(), other.batches.size());
  for (size_t i = 0; i < batches && shared.triangles < most; ++i) {
    const DrawList::Batch& batch = one.batches[i];
    const DrawList::Batch& twin = other.batches[i];
    if (batch.texture != twin.texture || batch.firstPoint != twin.firstPoint ||
        batch.firstIndex != twin.firstIndex) {
      break;
    }
    const int end = batch.firstIndex + std::min(batch.indexCount, twin.indexCount);
    int first = batch.firstIndex;
    for (; first < end && shared.triangles < most; first += 3) {
      if (!SameTriangle(one, other, batch, first)) break;
      ++shared.triangles;
      area += TriangleArea(one, batch, first);
    }
    // Later batches count only if this one matched to its end in both pictures; otherwise the
    // shared run would have a gap in it.
    if (first < batch.firstIndex + batch.indexCount || batch.indexCount != twin.indexCount) break;
  }
  shared.screens = area / (static_cast<double>(one.size.x) * one.size.y);
  return shared;
}

Rect ChangedArea(const DrawList& before, const DrawList& after) {
  const Rect whole = Rect::Between({}, after.size);
  if (before.size != after.size || before.batches != after.batches) return whole;
  Bounds changed;
  for (const DrawList::Batch& batch : after.batches) {
    for (int first = batch.firstIndex; first < batch.firstIndex + batch.indexCount; first += 3) {
      if (SameTriangle(before, after, batch, first)) continue;
      // Both the old and the new place are added, since what a triangle uncovers has changed as
      // much as what it now covers.
      AddTriangle(before, batch, first, changed);
      AddTriangle(after, batch, first, changed);
    }
  }
  return changed.Area().Intersection(whole);
}

}  // namespace quillet
