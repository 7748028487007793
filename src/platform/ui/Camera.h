#pragma once

#include "platform/engine/Node.h"

namespace quillet {

// Every camera sees the same world: 10 units high, y up, with its origin in the middle of the
// screen. A camera as a component only matters as a switch for the canvases that name it.
class Camera : public Component {
 public:
  static constexpr float kOrthographicSize = 5;  // half the height of the view

  static float PixelsPerUnit();
  static Affine WorldToScreen();
  static Vec2 WorldToScreen(Vec2 world) { return WorldToScreen()(world); }
  static Vec2 ScreenToWorld(Vec2 pixels) { return WorldToScreen().Inverse()(pixels); }
  static Vec2 ViewportToWorld(Vec2 fraction);
};

// While one of these runs, the view follows its node and its size instead of standing still.
// Canvases that fill the screen go along.
class MovingCamera : public Camera {
 public:
  float OrthographicSize() const { return size_; }
  void SetOrthographicSize(float size);
  void OnEnabled() override;

 private:
  float size_ = kOrthographicSize;
};

}  // namespace quillet
