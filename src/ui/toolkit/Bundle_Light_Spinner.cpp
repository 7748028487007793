/*
 * Adds up scaled time each frame and turns it into an angle, until the node is gone or the spinner
 * is disabled.
 */
#include "ui/toolkit/Bundle_Light_Spinner.h"

namespace quillet {

void Bundle_Light_Spinner::OnEnabled() {
  if (!BackLightCor && BackLightRT) BackLightCor = StartRoutine(Spin());
}

Routine Bundle_Light_Spinner::Spin() {
  float elapsed = 0;
  while (BackLightRT) {
    elapsed += Time::Delta();
    // Subtracting, not resetting to 0, keeps the overshoot: with a duration of 3, 3.1 becomes 0.1.
    if (elapsed > AnimDuration) elapsed -= AnimDuration;
    BackLightRT->SetWorldRotation(Progress(elapsed, AnimDuration) * 360);
    co_await NextFrame();
  }
}

}  // namespace quillet
