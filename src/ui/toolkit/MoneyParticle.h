#pragma once

#include "platform/engine/Curve.h"
#include "platform/engine/Node.h"

namespace quillet {

class Body2D;
class Image;
class ParticleSystem;

enum class BeeParticlePoolState { Unused, Activated, FreeAnim, Anim };

// A pooled flying picture: a coin, a spark of experience or a bee. Positions are in the world.
class MoneyParticle : public Component {
 public:
  // It bursts out and grows, hovers, pauses, flies to the target, and lets its trail die away.
  struct Flight {
    Vec2 startPosition;
    Vec2 targetPosition;
    float force = 0;
    float forceTime = 0;  // of the growing
    float forceWait = 0;  // the pause, in real time
    float moveTime = 0;
    Curve curve_x;
    Curve curve_y;
    Action almostFinishCallback;
    float advanceAlmostFinishedCallback = 0.8f;  // the share of moveTime after which that runs
    Action callback;
    float waitOnAir = 0.25f;
    bool InstantInit = false;  // keep one size and one colour all the way
  };

  Ref<Body2D> myBody;               // optional; the node's own when unset
  Ref<ParticleSystem> myParticles;  // the trail; optional
  Ref<Image> myImage;
  Gradient gradient;
  Curve Scale{{0, 1}, {1, 1}};
  bool AutoRotate = false;
  float maxScale = 1;
  BeeParticlePoolState myState = BeeParticlePoolState::Unused;

  using Component::Animate;
  // Ends whatever the particle was doing. After the flight its node is inactive.
  void Animate(Flight flight);
  // Drifts about the box between two corners until it is stopped.
  void AnimateWander(Vec2 initPos, Vec2 endPos, float speed, Curve curve);
  void StopWander();
  void destroyThisCoin();

  void ActivateBody();
  void DeactivateBody();
  void SetScale(float scale) { node().SetScale(scale); }
  void SetImageAlpha(float alpha);
  static Vec2 Random01();  // each from -1 to 1

 private:
  Body2D* Body();
  Routine Fly(Flight flight);
  void Launch(const Flight& flight);
  Routine Hover(float seconds);
  Routine MoveToTarget(Flight& flight);
  Routine Wander(Vec2 initPos, Vec2 endPos, float speed, Curve curve);

  RoutineHandle wander_;
};

// Turns its node to point along a direction.
class ParticleAutoRotator : public Component {
 public:
  void AutoRotate(Vec2 nextPoint);
};

}  // namespace quillet
