/*
 * Drives one particle through a flight or an endless wander, each a routine that moves the node
 * frame by frame. A flight is launched with the physics body on, brakes while hovering, then
 * switches the body off and follows its curves to the target. The trail plays only when the body
 * is off. At the end the particle marks itself unused and deactivates its node.
 */
#include "ui/toolkit/MoneyParticle.h"

#include "platform/engine/Random.h"
#include "platform/media/Body2D.h"
#include "platform/media/ParticleSystem.h"
#include "platform/ui/Image.h"

namespace quillet {
namespace {

constexpr float kHoverBraking = 4;  // per second of hovering

// A number that bounces between 0 and 1.
class Shuttle {
 public:
  float Advance(float step) {
    // The bottom reflects and the top clamps: falling by 0.1 from 0.05 gives 0.05 again, while
    // rising by 0.1 from 0.95 gives 1.
    value_ += rising_ ? step : -step;
    if (value_ < 0 || value_ > 1) {
      rising_ = !rising_;
      value_ = std::min(std::abs(value_), 1.f);
    }
    return value_;
  }

 private:
  float value_ = Random::Value();
  // Reads value_, so it must stay declared after it.
  bool rising_ = value_ > 0.25f;
};

}  // namespace

void MoneyParticle::Animate(Flight flight) {
  // An earlier flight or wander would otherwise go on writing the same position.
  StopAllRoutines();
  StartRoutine(Fly(std::move(flight)));
}

// The routine owns its copy of the flight, so the reference given to MoveToTarget stays valid
// across the waits.
Routine MoneyParticle::Fly(Flight flight) {
  Launch(flight);
  if (flight.forceTime > 0) {
    co_await Tween(flight.forceTime, [&](float progress) {
      if (!flight.InstantInit) SetScale(progress * maxScale);
      SetImageAlpha(progress);
    });
  }
  co_await Hover(flight.waitOnAir);
  if (flight.forceWait > 0) co_await RealSeconds(flight.forceWait);
  co_await MoveToTarget(flight);

  SetImageAlpha(0);
  node().SetWorldPosition(flight.targetPosition);
  SetScale(maxScale);
  if (myParticles) {
    myParticles->Stop();
    // The picture is already hidden; the node stays active so that trail particles already emitted
    // can live out their time.
    co_await Seconds(myParticles->settings.lifetime);
  }
  // Released first, so that the callback may send this very particle off again.
  destroyThisCoin();
  CallOnce(flight.callback);
}

void MoneyParticle::Launch(const Flight& flight) {
  node().SetWorldPosition(flight.startPosition);
  ActivateBody();
  // The body must be simulated first, since the previous flight left it switched off. Each axis
  // gets between -force and force.
  if (Body2D* body = Body()) body->AddForce(Random01() * flight.force);
  SetScale(flight.InstantInit ? 1 : Scale(0));
  myImage->SetColor(gradient(flight.InstantInit ? 0.5f : 0));
  if (!flight.InstantInit) SetImageAlpha(0);
}

Routine MoneyParticle::Hover(float seconds) {
  for (float hovered = 0; hovered < seconds;) {
    co_await NextFrame();
    hovered += Time::Delta();
    // Applied each frame, with a factor that falls as time passes: 0.6 after 0.1 seconds, 0 after
    // 0.25.
    if (Body2D* body = Body()) body->velocity *= 1 - kHoverBraking * hovered;
  }
  DeactivateBody();
}

Routine MoneyParticle::MoveToTarget(Flight& flight) {
  const Vec2 from = node().WorldPosition();
  float elapsed = 0;
  // Runs at least once, so a moveTime of 0 still reaches the target and the almost-finished
  // callback.
  do {
    if (!flight.InstantInit) {
      const float shown = Progress(elapsed, flight.moveTime);
      SetScale(Scale(shown) * maxScale);
      myImage->SetColor(gradient(shown));
    }
    elapsed += Time::Delta();
    const float progress = Progress(elapsed, flight.moveTime);
    // Holds on each remaining frame, hence CallOnce. The test for 1 covers a share of 1, which
    // progress can't exceed.
    if (progress > flight.advanceAlmostFinishedCallback || progress == 1) {
      CallOnce(flight.almostFinishCallback);
    }
    // Separate curves bend the path: x at 0.5 and y at 0.2 on the way from (0, 0) to (100, 50)
    // give (50, 10).
    const Vec2 covered{flight.curve_x(progress), flight.curve_y(progress)};
    const Vec2 next = from + (flight.targetPosition - from) * covered;
    if (AutoRotate) node().SetWorldRotation(next.Degrees());
    co_await NextFrame();
    node().SetWorldPosition(next);
  } while (elapsed < flight.moveTime);
}

void MoneyParticle::AnimateWander(Vec2 initPos, Vec2 endPos, float speed, Curve curve) {
  // While a wander is running, a further call is ignored, new corners included.
  if (!wander_) wander_ = StartRoutine(Wander(initPos, endPos, speed, std::move(curve)));
}

Routine MoneyParticle::Wander(Vec2 initPos, Vec2 endPos, float speed, Curve curve) {
  // Each axis has its own random start, so the path isn't tied to the diagonal.
  Shuttle x, y;
  while (true) {
    const float step = speed * Time::Delta();
    const Vec2 across{Clamp01(curve(x.Advance(step))), Clamp01(curve(y.Advance(step)))};
    node().SetWorldPosition(initPos + (endPos - initPos) * across);
    co_await NextFrame();
  }
}

void MoneyParticle::StopWander() { wander_.Stop(); }

void MoneyParticle::destroyThisCoin() {
  StopAllRoutines();
  myState = BeeParticlePoolState::Unused;
  node().SetActive(false);
}

Body2D* MoneyParticle::Body() {
  if (!myBody) myBody = node().Get<Body2D>();
  return myBody;
}

void MoneyParticle::ActivateBody() {
  if (Body2D* body = Body()) body->simulated = true;
  if (myParticles) myParticles->Stop();
}

void MoneyParticle::DeactivateBody() {
  if (Body2D* body = Body()) {
    body->velocity = {};
    body->simulated = false;
  }
  if (myParticles) myParticles->Play();
}

void MoneyParticle::SetImageAlpha(float alpha) { myImage->SetAlpha(alpha); }

Vec2 MoneyParticle::Random01() { return {Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)}; }

void ParticleAutoRotator::AutoRotate(Vec2 nextPoint) {
  node().SetWorldRotation(nextPoint.Degrees());
}

}  // namespace quillet
