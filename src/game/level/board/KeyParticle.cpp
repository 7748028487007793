#include "game/level/board/KeyParticle.h"

#include "game/level/LevelTheme.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace quillet {
namespace {
// How long a tile stands on its letter once its turn has come, before it flies.
constexpr float kOnItsLetterSeconds = 0.1f;
}  // namespace

Routine KeyParticle::Fly(Flight flight) {
  const Vec2 originalSize = node().Size();
  const LevelTheme theme = LevelTheme::Current();
  myText->SetText(flight.character);
  myText->SetColor(theme.markedText);
  myImage->SetColor(theme.tile);
  myCG->SetAlpha(1);
  node().SetWorldPosition(flight.start);
  node().SetScale(flight.startScale);

  // Every tile takes its letter's place in the preview, which goes in the same frame, and waits
  // there for its turn. Fading in over the preview, they read as a second copy of the word.
  waiting_ = true;
  leaving_ = false;
  for (float waited = 0; waited < kOnItsLetterSeconds + flight.delay && !leaving_;
       waited += Time::Delta()) {
    co_await NextFrame();
  }
  co_await Tween(flight.time, [&](float t) {
    waiting_ = t <= 0 && !leaving_;  // it is still on its letter at the first step
    Approach(flight, t);
  });

  node().SetScale(1);
  node().Sized(originalSize).SetActive(false);
  if (flight.onArrival) flight.onArrival();
}

void KeyParticle::Approach(const Flight& flight, float progress) {
  if (!flight.to) return;
  const Vec2 share{Clamp01(flight.curveX(progress)), Clamp01(flight.curveY(progress))};
  node().SetWorldPosition(flight.start + (flight.to->WorldPosition() - flight.start) * share);
  node().SetSize(Lerp(node().Size(), flight.to->Size(), share.x));
  node().SetScale(Lerp(flight.startScale, flight.scale, progress));
}

}  // namespace quillet
