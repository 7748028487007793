#pragma once

#include "platform/engine/Node.h"

namespace quillet {

enum class ScalerMoverDirectionEnum { Up, Down, Left, Right };

// Shifts a rectangle by a quarter of what the screen exceeds a reference size by, whenever it is
// enabled and whenever the screen changes size. The shifts add up.
class UICapsuleScalerMover : public Component {
 public:
  Ref<Node> myRectTransform;  // its own node when unset
  ScalerMoverDirectionEnum Direction = ScalerMoverDirectionEnum::Up;
  Vec2 OriginalResolution;

  void Scale();
  void AddXPos(float additive) { Shift({additive, 0}); }
  void AddYPos(float additive) { Shift({0, additive}); }

  void OnEnabled() override;

 private:
  void Shift(Vec2 by);
};

}  // namespace quillet
