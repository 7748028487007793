#pragma once

#include <span>
#include <vector>

#include "platform/engine/Node.h"

namespace quillet {

class Polyline;

// The path of a page, as points on a reference screen.
struct CatmullRomSpline : Component {
  std::vector<Vec2> points;

  static float GetDistance(std::span<const Vec2> list);
};

// Scales the spline on its node to the node's real size, and hands it to the Polyline there.
class MapLine : public Component {
 public:
  Vec2 OriginalResolution{1080, 1920};  // zero: that, turned the way the screen is

  Polyline& myRend() const;
  void ResetTheLineOnEnable();
  void AddPointsLineRenderer(std::vector<Vec2> list);
  void ResetLineRenderer();

  void OnEnabled() override;
};

enum class AnimateLine2DDirection { Forward, Backwards };

// Moves the dots of the Polyline on its node along the path, in real time.
class MapLineAnimated : public Component {
 public:
  bool Animate = false;
  float speed = 0;
  AnimateLine2DDirection direction = AnimateLine2DDirection::Forward;

  void StartAnimating();
  void StopAnimating() { AnimRoutine.Stop(); }

  void OnEnabled() override;
  void OnDisabled() override { StopAnimating(); }

 private:
  Routine MovePattern(Ref<Polyline> line);

  RoutineHandle AnimRoutine;
};

}  // namespace quillet
