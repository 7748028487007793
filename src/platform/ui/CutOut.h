#pragma once

#include "platform/ui/Graphic.h"

namespace quillet {

// Covers its rectangle with its colour, but for a soft-edged, rounded hole where another node is.
// Pointers pass through the hole.
class CutOut : public Graphic {
 public:
  Ref<Node> hole;
  float cornerRadius = 48;  // more than half the hole makes it round

  bool Contains(Vec2 localPoint) const override;
  void LateUpdate() override { Change(holeRect_, FindHole()); }

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  Rect FindHole() const;

  Rect holeRect_;
};

}  // namespace quillet
