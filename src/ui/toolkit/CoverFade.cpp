/*
 * Shows or hides content by changing the alpha of a cover in front of it, whose node and alpha the
 * subclasses supply. A fade also switches the listed objects, on before it uncovers them and off
 * once the cover is opaque.
 */
#include "ui/toolkit/CoverFade.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace quillet {

void CoverFade::SetAlpha(float alpha) {
  // A content alpha of 0.25 means a cover of 0.75. At 1 the cover is clear and its node is
  // switched off.
  const float cover = Clamp01(1 - alpha);
  Cover().SetActive(cover > 0);
  SetCoverAlpha(cover);
}

void CoverFade::FadeTo(float from, float to, float timeToFade, Finished after, bool soft) {
  StartRoutine(fadeTo(soft ? GetAlpha() : from, to, timeToFade, std::move(after)));
}

// The cover takes the content's way backwards, which between 0 and 1 makes it the opposite.
Routine CoverFade::fadeTo(float from, float to, float time, Finished after) {
  const float start = Clamp01(to);
  const float end = Clamp01(from);
  // Fading content from 0 to 1 takes the cover from 1 to 0, so this is false and the objects come
  // on before the first step.
  const bool endsOpaque = NearlyEqual(end, 1);
  Cover().SetActive(true);
  OnFadeStarts(endsOpaque);
  co_await Tween(time, [&](float progress) { SetCoverAlpha(Lerp(start, end, progress)); });
  OnFadeEnds(endsOpaque);
  if (end == 0) Cover().SetActive(false);
  // The callback receives the cover's final alpha, not the content's: 0 once the content has fully
  // appeared.
  if (after) after(end);
}

void CoverFade::OnFadeStarts(bool endsOpaque) {
  if (!endsOpaque) SetObjectsActive(true);
}

void CoverFade::OnFadeEnds(bool opaque) {
  // Waits for the end of the fade, as the objects can still be seen until the cover is opaque.
  if (opaque) SetObjectsActive(false);
}

void CoverFade::SetObjectsActive(bool active) {
  for (Node* object : objetsToDisable) {
    if (object) object->SetActive(active);
  }
}

Node& FakeFGCanvas::Cover() const { return myCG->node(); }
float FakeFGCanvas::CoverAlpha() const { return myCG->Alpha(); }
void FakeFGCanvas::SetCoverAlpha(float alpha) { myCG->SetAlpha(alpha); }

Node& ImageCoverFade::Cover() const { return FakeBackground->node(); }
float ImageCoverFade::CoverAlpha() const { return FakeBackground->GetColor().a; }
void ImageCoverFade::SetCoverAlpha(float alpha) { FakeBackground->SetAlpha(alpha); }

}  // namespace quillet
