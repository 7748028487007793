#pragma once

#include <span>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace quillet {

// A line through points, drawn with a round brush: solid, or as a row of dots. The pieces of a
// solid line overlap, so it looks best opaque.
class Polyline : public Graphic {
 public:
  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::span<const Vec2> points);  // in the node's local space
  void SetWorldPoints(std::span<const Vec2> points);
  float Length() const;

  void SetBrush(const Sprite* disc) { Change(brush_, disc); }
  void SetWidth(float width) { Change(width_, width); }
  // Takes the points in pairs, each a line of its own.
  bool IsLineList() const { return lineList_; }
  void SetLineList(bool pairs) { Change(lineList_, pairs); }
  // Above 0, the line is dotted. The offset moves the dots along it.
  void SetDotSpacing(float spacing) { Change(dotSpacing_, spacing); }
  float DotOffset() const { return dotOffset_; }
  void SetDotOffset(float distance) { Change(dotOffset_, distance); }

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  const Sprite& Brush() const { return brush_ ? *brush_ : Sprites::Solid(); }
  size_t Stride() const { return lineList_ ? 2 : 1; }
  void AddDot(Mesh& mesh, Vec2 centre) const;
  void AddStroke(Mesh& mesh, Vec2 from, Vec2 to) const;
  void AddDots(Mesh& mesh) const;

  std::vector<Vec2> points_;
  const Sprite* brush_ = nullptr;
  float width_ = 10;
  float dotSpacing_ = 0;
  float dotOffset_ = 0;
  bool lineList_ = false;
};

}  // namespace quillet
