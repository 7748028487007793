/*
 * Puts the shine at MinShine when enabled, then alternates the delay and a sweep until disabled;
 * without an image nothing starts.
 */
#include "ui/toolkit/AnimShine.h"

namespace quillet {

void AnimShine::OnEnabled() {
  if (!animParam.ShineImage) animParam.ShineImage = node().Get<Image>();
  if (!animParam.ShineImage) return;
  animParam.ShineImage->SetShineLocation(animParam.MinShine);
  StartRoutine(Shine());
}

Routine AnimShine::Shine() {
  while (true) {
    co_await Seconds(CicleDelay);
    co_await animParam.Sweep();
  }
}

}  // namespace quillet
