#include "game/level/bees/BeeParticle.h"

#include "game/level/board/UILetter.h"
#include "platform/engine/Time.h"
#include "ui/SoundFrameWork/SoundSystem.h"

namespace quillet {
namespace {

constexpr float kFlyOffSeconds = 0.2f;

}  // namespace

// A bee that stayed on a letter that the player has just found would hide it as it shows: it leaves
// as soon as the word is found.
Routine BeeParticle::Travel(Flight flight) {
  node().SetScale(flight.scale);
  const auto found = [&flight] {
    return flight.target && flight.target->MyData.State() == LetterState::Found;
  };
  const auto approach = [&](float t) {
    const Vec2 position =
        flight.approach.At(flight.start, t) + Vec2{0, flight.wobble * flight.wobbleCurve(t)};
    node().SetWorldPosition(position);
    node().SetWorldRotation(position.Degrees());
    Pass(flight, /*all=*/t == 1);
  };
  for (float elapsed = 0; elapsed < flight.approach.seconds; elapsed += Time::Delta()) {
    if (found()) co_return co_await FlyOff(flight.scale);
    approach(elapsed / flight.approach.seconds);
    co_await NextFrame();
  }
  approach(1);

  const float heading = node().Rotation();
  const auto land = [&](float t) {
    node().SetWorldPosition(flight.landing.At(flight.approach.end, t));
    node().SetRotation(heading * (1 - t));
  };
  for (float elapsed = 0; elapsed < flight.landing.seconds; elapsed += Time::Delta()) {
    if (found()) co_return co_await FlyOff(flight.scale);
    land(elapsed / flight.landing.seconds);
    co_await NextFrame();
  }
  land(1);
  flight.onLanded();
  node().SetActive(false);
}

// It is heard as it leaves, as it was as it set off, where it would have been heard landing.
Routine BeeParticle::FlyOff(float scale) {
  SoundSystem::Play("bee_fly");
  co_await Tween(kFlyOffSeconds, [this, scale](float t) { node().SetScale(scale * (1 - t)); });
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
