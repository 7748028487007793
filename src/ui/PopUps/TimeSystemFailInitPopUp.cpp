/*
 * Plays the panel's enter and exit animations and hands a retry to the handler in OnRetry.
 */
#include "ui/PopUps/TimeSystemFailInitPopUp.h"

#include "ui/toolkit/Template_Animation_UIPanel.h"

namespace quillet {

void TimeSystemFailInitPopUp::ClosePopUp() {
  animator->StartExitAnimation([self = Ref(this)] {
    // The popup may be gone when the animation ends, hence the checked Ref.
    if (self) self->node().SetActive(false);
  });
}

void TimeSystemFailInitPopUp::InitializePopUp() {
  instance = this;
  animator->StartEnterAnimation();
}

void TimeSystemFailInitPopUp::Retry() {
  // Works on a copy of the handler; without one, nothing happens.
  if (const auto retry = *OnRetry) retry(initParameters);
}

}  // namespace quillet
