/*
 * Builds triangle lists and cuts them to convex regions. Quads and clipped pieces both end in
 * AddConvex, which appends the corners and joins them as a fan. Clipping takes each source
 * triangle as a small polygon, trims it by one edge after another and appends what remains.
 */
#include "platform/ui/Mesh.h"

#include <array>
#include <cassert>

namespace quillet {
namespace {

// A triangle gains at most one corner from each edge that cuts it.
struct Polygon {
  // Enough for a triangle cut by nine edges; a box uses four and so yields at most 7 corners. Add
  // drops anything beyond the limit.
  static constexpr size_t kMostCorners = 12;
  std::array<Vertex, kMostCorners> corners;
  size_t count = 0;

  void Add(const Vertex& corner) {
    if (count < kMostCorners) corners[count++] = corner;
  }
};

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  return {Lerp(a.position, b.position, t), Lerp(a.color, b.color, t), Lerp(a.uv, b.uv, t), a.glows};
}

// Depth is positive on the inner side. A side running from depth 3 to -1 is cut at 3 / 4 of its
// length; as only this ratio and the sign count, `inward` need not have length 1. A corner exactly
// on the edge is kept once, because the product is then 0.
Polygon Cut(const Polygon& polygon, const Mesh::Edge& edge) {
  Polygon kept;
  for (size_t i = 0; i < polygon.count; ++i) {
    const Vertex& from = polygon.corners[i];
    const Vertex& to = polygon.corners[(i + 1) % polygon.count];
    const float fromDepth = Dot(from.position - edge.point, edge.inward);
    const float toDepth = Dot(to.position - edge.point, edge.inward);
    if (fromDepth >= 0) kept.Add(from);
    if (fromDepth * toDepth < 0) kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
  }
  return kept;
}

}  // namespace

void Mesh::Clear() {
  texture = nullptr;
  vertices.clear();
  indices.clear();
}

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color color) {
  const auto corner = [&](Vec2 at) { return Vertex{rect.At(at), color, uv.At(at)}; };
  const std::array corners{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
  AddConvex(corners.data(), corners.size());
}

// The corners must not lie in this mesh's own vertices, since the insertion may reallocate them.
// Fewer than three, as when clipping removes everything, add nothing.
void Mesh::AddConvex(const Vertex* corners, size_t count) {
  if (count < 3) return;
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), corners, corners + count);
  for (uint32_t i = 2; i < count; ++i) {
    indices.insert(indices.end(), {first, first + i - 1, first + i});
  }
}

void Mesh::AddClipped(const Mesh& source, std::initializer_list<Edge> edges) {
  assert(&source != this);
  // A mesh has a single texture, so triangles already in it take on the source's texture as well.
  texture = source.texture;
  for (size_t i = 0; i + 2 < source.indices.size(); i += 3) {
    Polygon polygon;
    for (size_t k = 0; k < 3; ++k) polygon.Add(source.vertices[source.indices[i + k]]);
    for (const Edge& edge : edges) polygon = Cut(polygon, edge);
    AddConvex(polygon.corners.data(), polygon.count);
  }
}

void Mesh::AddClipped(const Mesh& source, const Rect& box) {
  AddClipped(
      source,
      {{box.Min(), {1, 0}}, {box.Min(), {0, 1}}, {box.Max(), {-1, 0}}, {box.Max(), {0, -1}}});
}

}  // namespace quillet
