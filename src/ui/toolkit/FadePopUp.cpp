/*
 * Runs FadeGroup on the popup's group, at once, after a wait, or as a routine handed to the
 * caller. Both FadeTo forms end up in fadeTo.
 */
#include "ui/toolkit/FadePopUp.h"

#include "platform/ui/Canvas.h"
#include "ui/toolkit/Fade.h"

namespace quillet {

void FadePopUp::FadeTo(float from, float to, float timeToFade, Action after) {
  StartRoutine(fadeTo(from, to, timeToFade, std::move(after)));
}

void FadePopUp::FadeTo(float from, float to, float timeToFade, float waitTime, Action after) {
  // The group is read through `this` when the wait ends, so a myCG assigned meanwhile is used.
  WaitFor(waitTime, [=, this] { FadeTo(from, to, timeToFade, after); });
}

void FadePopUp::WaitFor(float waitTime, Action act) {
  StartRoutine(After(Seconds(waitTime), std::move(act)));
}

void FadePopUp::SetAlpha(float alpha) {
  if (myCG) myCG->SetAlpha(alpha);
}

Routine FadePopUp::fadeTo(float from, float to, float time, Action after) {
  return FadeGroup(myCG, from, to, time, std::move(after));
}

}  // namespace quillet
