#pragma once

#include "ui/toolkit/CoverFade.h"

namespace quillet {

// A popup's own cover. With `fadeAfterCanvas`, the scene's FakeFadeCanvas first fades the other
// way.
class FakeFadePopUp : public ImageCoverFade {
 public:
  Ref<CanvasGroup> myCG;  // the popup's content, hidden until its own fade starts

  using CoverFade::FadeTo;
  void FadeTo(float from, float to, float timeToFade, bool fadeAfterCanvas, Finished after);
  void FadeTo(float from, float to, float timeToFade, bool fadeAfterCanvas, float waitTime,
              Finished after);
  void WaitFor(float waitTime, Action act);

  void OnEnabled() override;

 protected:
  void OnFadeStarts(bool) override { SetContentAlpha(1); }
  void OnFadeEnds(bool opaque) override;

 private:
  void SetContentAlpha(float alpha);
};

}  // namespace quillet
