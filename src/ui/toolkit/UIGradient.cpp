#include "ui/toolkit/UIGradient.h"

namespace quillet {

void UIGradient::ModifyMesh(Mesh& mesh) {
  const Rect rect = node().LocalRect();
  if (rect.Empty()) return;

  Vec2 direction = Vec2::FromDegrees(m_angle);
  if (!m_ignoreRatio) direction = (direction * Vec2{rect.height / rect.width, 1}).Normalized();
  // The angle is that of the offset line, so the colour changes across it.
  const Vec2 slope{direction.y / rect.width, direction.x / rect.height};

  for (Vertex& vertex : mesh.vertices) {
    const float position = Dot(slope, vertex.position - rect.Centre()) + 0.5f;
    const Color color = Lerp(m_color2, m_color1, Clamp01(std::abs(position - m_offset)));
    vertex.color = Multiply ? vertex.color * color : color;
  }
}

}  // namespace quillet
