/*
 * Moves the band of light a step each frame, by the share of Duration that has passed.
 */
#include "ui/toolkit/ShineAnimation.h"

namespace quillet {

Routine ShineAnimation::Sweep() const {
  float elapsed = 0;
  // The test comes last, so even a Duration of 0 waits one frame and calls Show once.
  do {
    co_await NextFrame();
    elapsed += Time::Delta();
    Show(Progress(elapsed, Duration));
  } while (elapsed < Duration);
}

void ShineAnimation::Show(float progress) const {
  if (!ShineImage || !ShineImage->Enabled()) return;
  ShineImage->SetShineLocation(Lerp(MinShine, MaxShine, progress));
  if (AnimWith) ShineImage->SetShineWidth(Lerp(MinWidth, MaxWidth, progress));
}

}  // namespace quillet
