#include "game/level/board/KeyParticle.h"

#include <algorithm>

#include "game/level/LevelTheme.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace quillet {
namespace {
constexpr float kFadeInSeconds = 0.1f;
}

Routine KeyParticle::Fly(Flight flight) {
  const Vec2 originalSize = node().Size();
  const LevelTheme theme = LevelTheme::Current();
  myText->SetText(flight.character);
  myText->SetColor(theme.markedText);
  myImage->SetColor(theme.tile);
  myCG->SetAlpha(0);
  node().SetWorldPosition(flight.start);
  node().SetScale(flight.startScale);

  // Every tile takes its letter's place in the preview, which then goes, and waits there for its
  // turn: fading in only when its turn came, the last ones came out of the empty sky.
  waiting_ = true;
  leaving_ = false;
  for (float waited = 0; waited < kFadeInSeconds + flight.delay && !leaving_;
       waited += Time::Delta()) {
    myCG->SetAlpha(std::min(waited / kFadeInSeconds, 1.f));
    co_await NextFrame();
  }
  myCG->SetAlpha(1);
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
