#include "platform/media/Body2D.h"

namespace quillet {

void Body2D::FixedUpdate() {
  const Vec2 force = std::exchange(force_, {});
  if (!simulated) return;
  velocity = (velocity + (force + gravity) * Time::FixedStep()) / (1 + drag * Time::FixedStep());
}

// The position follows each frame, since fixed steps and frames are out of step and would judder.
void Body2D::Update() {
  if (!simulated || velocity == Vec2{}) return;
  node().SetWorldPosition(node().WorldPosition() + velocity * Time::Delta());
}

}  // namespace quillet
