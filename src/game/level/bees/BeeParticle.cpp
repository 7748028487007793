#include "game/level/bees/BeeParticle.h"

#include "game/level/board/UILetter.h"

namespace quillet {

Routine BeeParticle::Travel(Flight flight) {
  node().SetScale(flight.scale);
  co_await Tween(flight.approach.seconds, [&](float t) {
    const Vec2 position =
        flight.approach.At(flight.start, t) + Vec2{0, flight.wobble * flight.wobbleCurve(t)};
    node().SetWorldPosition(position);
    node().SetWorldRotation(position.Degrees());
    Pass(flight, /*all=*/t == 1);
  });

  const float heading = node().Rotation();
  co_await Tween(flight.landing.seconds, [&](float t) {
    node().SetWorldPosition(flight.landing.At(flight.approach.end, t));
    node().SetRotation(heading * (1 - t));
  });
  flight.onLanded();
  node().SetActive(false);
}

void BeeParticle::Pass(Flight& flight, bool all) const {
  const Vec2 position = node().WorldPosition();
  auto& points = flight.watchPoints;
  for (ptrdiff_t i = std::ssize(points) - 1; i >= 0; --i) {
    const ParticleWatchPoint point = points[i];
    if (!all && position.x > point.xPosition) continue;
    points.erase(points.begin() + i);
    flight.onPassed(*point.letter, {point.xPosition, position.y});
  }
}

}  // namespace quillet
