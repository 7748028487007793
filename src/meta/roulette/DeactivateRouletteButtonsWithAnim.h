#pragma once

#include <string>

#include "platform/ui/Animator.h"

namespace quillet {

// Brings the wheel's two reward buttons in one after the other, the video first, and out again in
// the opposite order.
class DeactivateRouletteButtonsWithAnim : public Component {
 public:
  std::string animationBool = "Active";
  float wait = 0.5f;
  Ref<Animator> NormalAnimator, RewardedAnimator;

  void SetActive(bool active) {
    StopAllRoutines();
    SetAfter(active ? wait : wait / 2, NormalAnimator, active);
    SetAfter(active ? wait / 2 : wait, RewardedAnimator, active);
  }

 private:
  void SetAfter(float seconds, Ref<Animator> button, bool active) {
    StartRoutine(After(Seconds(seconds), [=, this] { button->SetBool(animationBool, active); }));
  }
};

}  // namespace quillet
