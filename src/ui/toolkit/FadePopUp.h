#pragma once

#include "platform/engine/Component.h"

namespace quillet {

class CanvasGroup;

// Fades one popup or view, in scaled time.
class FadePopUp : public Component {
 public:
  Ref<CanvasGroup> myCG;

  void FadeTo(float from, float to, float timeToFade, Action after = {});
  void FadeTo(float from, float to, float timeToFade, float waitTime, Action after);
  void WaitFor(float waitTime, Action act);
  void SetAlpha(float alpha);
  // For callers that run or await the fade themselves.
  Routine fadeTo(float from, float to, float time, Action after = {});
};

}  // namespace quillet
