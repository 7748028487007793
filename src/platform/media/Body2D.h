#pragma once

#include "platform/engine/Node.h"

namespace quillet {

// Moves its node as a free point mass of 1, in world units. Bodies never collide.
class Body2D : public Component {
 public:
  Vec2 velocity;
  Vec2 gravity;
  float drag = 0;
  bool simulated = true;

  // Acts for one fixed step.
  void AddForce(Vec2 force) { force_ += force; }

  void FixedUpdate() override;
  void Update() override;
  void OnDisabled() override { velocity = force_ = {}; }

 private:
  Vec2 force_;
};

}  // namespace quillet
