/*
 * Keeps the window's size, unsafe edges and density as the host reports them, and derives rotation
 * and safe area from them on each call.
 */
#include "platform/engine/Screen.h"

#include "platform/engine/PerRun.h"

namespace quillet::Screen {
namespace {

struct State {
  Vec2 size{540, 1080};
  Insets unsafeEdges;
  float dpi = 160;
  RotationRequest request;
};
PerRun<State> state;

}  // namespace

Vec2 Size() { return state->size; }
Rotation CurrentRotation() {
  // A square window counts as landscape.
  return IsLandscape() ? Rotation::kLandscapeLeft : Rotation::kPortrait;
}
RotationRequest& RequestedRotation() { return state->request; }
float Dpi() { return state->dpi; }
void SetDpi(float dpi) { state->dpi = dpi; }

Rect SafeArea() {
  const Insets& edges = state->unsafeEdges;
  // With a size of 540 by 1080, a top edge of 60 and a bottom edge of 40, this spans (0, 40) to
  // (540, 1020).
  return Rect::Between({edges.left, edges.bottom}, Size() - Vec2{edges.right, edges.top});
}

void Resize(Vec2 size, Insets unsafeEdges) {
  state->size = {std::max(1.f, size.x), std::max(1.f, size.y)};
  state->unsafeEdges = unsafeEdges;
}

}  // namespace quillet::Screen
