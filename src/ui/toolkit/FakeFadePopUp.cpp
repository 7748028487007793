/*
 * Hides a popup's content, optionally lets the scene's canvas fade first, and then fades the
 * popup's own cover. The content returns in OnFadeStarts.
 */
#include "ui/toolkit/FakeFadePopUp.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/toolkit/FakeFadeCanvas.h"

namespace quillet {

void FakeFadePopUp::OnEnabled() {
  SetCoverAlpha(0);
  Cover().SetActive(true);
}

void FakeFadePopUp::FadeTo(float from, float to, float timeToFade, bool fadeAfterCanvas,
                           Finished after) {
  SetContentAlpha(0);
  // The defaulted parameter lets one lambda serve both as a direct call and as the canvas's
  // Finished callback.
  const auto fadeOwnCover = [=, self = Ref(this)](float = 0) {
    if (self) self->FadeTo(from, to, timeToFade, after, /*soft=*/false);
  };
  FakeFadeCanvas* canvas = fadeAfterCanvas ? FakeFadeCanvas::i() : nullptr;
  if (!canvas) return fadeOwnCover();
  // The ends are swapped: a popup going from 0 to 1 first takes the scene from 1 to 0.
  canvas->FadeTo(to, from, timeToFade, fadeOwnCover, /*soft=*/false);
}

void FakeFadePopUp::FadeTo(float from, float to, float timeToFade, bool fadeAfterCanvas,
                           float waitTime, Finished after) {
  SetContentAlpha(0);
  WaitFor(waitTime, [=, this] { FadeTo(from, to, timeToFade, fadeAfterCanvas, after); });
}

void FakeFadePopUp::WaitFor(float waitTime, Action act) {
  StartRoutine(After(Seconds(waitTime), std::move(act)));
}

void FakeFadePopUp::OnFadeEnds(bool opaque) {
  // A fade that ends transparent leaves the hit target unchanged.
  if (opaque) FakeBackground->SetHitTarget(true);
}

void FakeFadePopUp::SetContentAlpha(float alpha) {
  if (myCG) myCG->SetAlpha(alpha);
}

}  // namespace quillet
