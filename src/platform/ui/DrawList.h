#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Math.h"

namespace quillet {

class Texture;

// One picture of the whole window, back to front, on a ground of ink.
struct DrawList {
  struct Point {
    Vec2 position;                 // pixels from the top left
    std::array<uint8_t, 4> color;  // premultiplied RGBA
    Vec2 uv;
    bool operator==(const Point&) const = default;
  };
  // One draw call: a run of indices that share a texture. They count from `firstPoint`.
  struct Batch {
    Texture* texture = nullptr;
    int firstPoint = 0;
    int pointCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
    bool operator==(const Batch&) const = default;
  };

  Vec2 size;
  std::vector<Point> points;
  std::vector<int> indices;
  std::vector<Batch> batches;

  bool operator==(const DrawList&) const = default;
};

// Where two pictures of one window may differ: around every triangle that is not the same in both.
// Unless both have the same batches, that is the whole window; when nothing differs, it is empty.
Rect ChangedArea(const DrawList& before, const DrawList& after);

// The leading triangles, in drawing order, that two pictures of one size have in common: their
// count, at most `most`, and the share of the window that they cover, overlaps counted again.
struct SharedStart {
  int triangles = 0;
  double screens = 0;
};
SharedStart SharedTriangles(const DrawList& one, const DrawList& other, int most);

// The first triangle that can be seen: that of the last pair which fills the whole window with
// a rectangle of an opaque texture at full alpha, which hides all drawn before it.
int FirstSeenTriangle(const DrawList& picture, const std::function<bool(const Texture&)>& opaque);

}  // namespace quillet
