/*
 * Keeps points in the node's local space and turns them into a mesh on demand. The setters mark
 * the mesh dirty only on a real change, and BuildMesh then lays either evenly spaced dots or a
 * quad for each segment with a disc on every point.
 */
#include "platform/ui/Polyline.h"

#include <array>

namespace quillet {

void Polyline::SetPoints(std::span<const Vec2> points) {
  if (std::ranges::equal(points, points_)) return;
  points_.assign(points.begin(), points.end());
  SetMeshDirty();
}

void Polyline::SetWorldPoints(std::span<const Vec2> points) {
  const Affine toLocal = node().ToLocal();
  // Converts while comparing, so the same world points count as a change once the node has moved
  // under them.
  if (std::ranges::equal(points, points_, {}, toLocal)) return;
  points_.clear();
  for (Vec2 point : points) points_.push_back(toLocal(point));
  SetMeshDirty();
}

float Polyline::Length() const {
  float length = 0;
  for (size_t i = 1; i < points_.size(); i += Stride()) {
    length += Distance(points_[i - 1], points_[i]);
  }
  return length;
}

void Polyline::BuildMesh(Mesh& mesh) {
  mesh.texture = Brush().texture;
  if (dotSpacing_ > 0) return AddDots(mesh);
  for (size_t i = 1; i < points_.size(); i += Stride()) AddStroke(mesh, points_[i - 1], points_[i]);
  // The discs round the ends and fill the wedge that two quads leave open at a bend.
  for (Vec2 point : points_) AddDot(mesh, point);
}

void Polyline::AddDot(Mesh& mesh, Vec2 centre) const {
  const Vec2 half{width_ / 2, width_ / 2};
  mesh.AddQuad(Rect::Between(centre - half, centre + half), Brush().uv, GetColor());
}

// The brush's middle column, drawn out: its edges are as smooth as the disc's.
void Polyline::AddStroke(Mesh& mesh, Vec2 from, Vec2 to) const {
  const Vec2 along = (to - from).Normalized();
  const Vec2 side = Vec2{-along.y, along.x} * (width_ / 2);
  const Vec2 top = Brush().uv.At(kTop);
  const Vec2 bottom = Brush().uv.At(kBottom);
  const Color color = GetColor();
  const std::array<Vertex, 4> quad{{{from - side, color, bottom},
                                    {from + side, color, top},
                                    {to + side, color, top},
                                    {to - side, color, bottom}}};
  mesh.AddConvex(quad.data(), quad.size());
}

void Polyline::AddDots(Mesh& mesh) const {
  // Wraps the offset into one spacing, and floor keeps it from going negative: at spacing 10, 23
  // gives 3 and -3 gives 7.
  float toNextDot = dotOffset_ - std::floor(dotOffset_ / dotSpacing_) * dotSpacing_;
  for (size_t i = 1; i < points_.size(); i += Stride()) {
    const float length = Distance(points_[i - 1], points_[i]);
    for (; toNextDot < length; toNextDot += dotSpacing_) {
      AddDot(mesh, Lerp(points_[i - 1], points_[i], toNextDot / length));
    }
    // Carries the rest over the corner: at spacing 10, a segment of 25 takes dots at 0, 10 and 20,
    // and the next one starts at 5.
    toNextDot -= length;
  }
}

}  // namespace quillet
