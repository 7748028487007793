#include "ui/toolkit/FadeCanvas.h"

#include "platform/ui/Canvas.h"
#include "ui/toolkit/Fade.h"
#include "ui/toolkit/GraphicDisabler.h"

namespace quillet {

void FadeCanvas::FadeTo(float from, float to, float timeToFade, Action after, bool soft) {
  SetGraphics(true);
  Fade(from, to, timeToFade, std::move(after), soft);
}

void FadeCanvas::WaitAndFadeTo(float from, float to, float timeToFade, float waitTime,
                               Action after) {
  // A fade that doesn't end at full alpha leaves the graphics as they are during the wait.
  if (to >= 1) SetGraphics(true);
  StartRoutine(After(Seconds(waitTime), [=, this] { Fade(from, to, timeToFade, after, false); }));
}

void FadeCanvas::SetAlpha(float alpha) {
  if (UseFakeInstead) return UseFakeInstead->SetAlpha(alpha);
  if (myCG) myCG->SetAlpha(alpha);
}

void FadeCanvas::Fade(float from, float to, float timeToFade, Action after, bool soft) {
  const auto end = [self = Ref(this), after](bool visible) {
    if (self) self->SetGraphics(visible);
    if (after) after();
  };
  if (UseFakeInstead) {
    // The cover reports its own alpha, the inverse of the content's, so anything below 1 leaves
    // content visible.
    return UseFakeInstead->FadeTo(
        from, to, timeToFade, [end](float cover) { end(cover < 1); }, soft);
  }
  if (soft && myCG) from = myCG->Alpha();
  StartRoutine(FadeGroup(myCG, from, to, timeToFade, [end, to] { end(to > 0); }));
}

void FadeCanvas::SetGraphics(bool active) {
  if (disabler) disabler->SetGraphics(active);
}

}  // namespace quillet
