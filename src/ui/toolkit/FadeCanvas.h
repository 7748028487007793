#pragma once

#include "foundation/utils/Singleton.h"
#include "ui/toolkit/IFakeFadeCanvas.h"

namespace quillet {

class CanvasGroup;
class GraphicDisabler;

// Fades the content of the present scene, in scaled time.
class FadeCanvas : public Singleton<FadeCanvas> {
 public:
  Ref<CanvasGroup> myCG;
  Ref<IFakeFadeCanvas> UseFakeInstead;  // when set, it does the fading
  Ref<GraphicDisabler> disabler;        // when set, hidden content is neither drawn nor hit

  // A soft fade starts from the present alpha in place of `from`.
  void FadeTo(float from, float to, float timeToFade, Action after = {}, bool soft = false);
  void WaitAndFadeTo(float from, float to, float timeToFade, float waitTime, Action after = {});
  void SetAlpha(float alpha);

 private:
  void Fade(float from, float to, float timeToFade, Action after, bool soft);
  void SetGraphics(bool active);
};

}  // namespace quillet
