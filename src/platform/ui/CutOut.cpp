/*
 * Draws a coloured rectangle with a rounded, soft-edged hole over another node. LateUpdate finds
 * the hole in this node's own coordinates and stores it, which marks the mesh dirty when the
 * rectangle has changed. Contains and BuildMesh both work from that stored rectangle and never
 * look at the other node themselves.
 */
#include "platform/ui/CutOut.h"

#include <array>

#include "platform/ui/Sprite.h"
#include "platform/ui/Stage.h"

namespace quillet {
namespace {

constexpr int kStepsPerCorner = 12;
constexpr float kSoftEdge = 10;

}  // namespace

Rect CutOut::FindHole() const {
  // With no active node the hole is empty, and BuildMesh then fills the whole rectangle with one
  // quad.
  if (!hole || !hole->ActiveInHierarchy()) return {};
  return Stage::LocalToScreen(node()).Inverse().Bounds(Stage::ScreenRect(*hole));
}

bool CutOut::Contains(Vec2 localPoint) const {
  return Graphic::Contains(localPoint) && !holeRect_.Contains(localPoint);
}

// Two rings around the hole, a soft one and one that reaches past every edge, cut to the rectangle.
void CutOut::BuildMesh(Mesh& mesh) {
  const Rect rect = node().LocalRect();
  const Vec2 solid = Sprites::Solid().uv.Centre();
  mesh.texture = Sprites::Solid().texture;
  if (holeRect_.Empty()) return mesh.AddQuad(rect, {solid.x, solid.y}, GetColor());

  const float radius = std::min({cornerRadius, holeRect_.width / 2, holeRect_.height / 2});
  const Rect centres =
      Rect::Between(holeRect_.Min() + Vec2{radius, radius}, holeRect_.Max() - Vec2{radius, radius});
  // No point of the rectangle is farther from the hole's centre than half the diagonal plus the
  // distance between the centres, so the outer ring passes every corner even when the hole lies
  // far outside.
  const float beyond = rect.Size().Length() + Distance(rect.Centre(), holeRect_.Centre());
  const auto around = [&](int step, float distance, Color color) {
    constexpr std::array kCorners{kTopRight, kTopLeft, kBottomLeft, kBottomRight};
    // A corner takes 13 steps, both ends of its arc included. Step 12 ends the first at 90 degrees
    // and step 13 starts the next at the same angle, so the quad between them is a straight side.
    // Step 52 wraps round to step 0.
    const int corner = step / (kStepsPerCorner + 1) % 4;
    const float turn = static_cast<float>(step % (kStepsPerCorner + 1)) / kStepsPerCorner;
    const Vec2 outward = Vec2::FromDegrees(90 * (static_cast<float>(corner) + turn));
    return Vertex{centres.At(kCorners[corner]) + outward * (radius + distance), color, solid};
  };

  Mesh rings{.texture = mesh.texture};
  const auto addRing = [&](float inner, Color innerColor, float outer) {
    for (int step = 0; step < 4 * (kStepsPerCorner + 1); ++step) {
      const std::array quad{around(step, inner, innerColor), around(step, outer, GetColor()),
                            around(step + 1, outer, GetColor()),
                            around(step + 1, inner, innerColor)};
      rings.AddConvex(quad.data(), quad.size());
    }
  };
  addRing(0, GetColor().WithAlpha(0), kSoftEdge);
  addRing(kSoftEdge, GetColor(), beyond);
  mesh.AddClipped(rings, rect);
}

}  // namespace quillet
