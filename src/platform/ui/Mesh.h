#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Math.h"

namespace quillet {

class Texture;

struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;
  bool glows = false;  // adds its light to what lies behind, instead of covering it
};

// Triangles with one texture, in the local space of a node.
struct Mesh {
  Texture* texture = nullptr;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  void Clear();
  // `uv` has its origin at the quad's lower left corner; its height is negative for a picture whose
  // rows run downwards.
  void AddQuad(const Rect& rect, const Rect& uv, Color color);
  // Corners in order around it.
  void AddConvex(const Vertex* corners, size_t count);
  // Adds the part of `source` that lies on the inner side of every edge.
  struct Edge {
    Vec2 point;
    Vec2 inward;
  };
  void AddClipped(const Mesh& source, std::initializer_list<Edge> edges);
  void AddClipped(const Mesh& source, const Rect& box);
};

}  // namespace quillet
