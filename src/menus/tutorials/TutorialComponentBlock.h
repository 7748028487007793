#pragma once

#include "menus/tutorials/TutorialComponent.h"
#include "ui/toolkit/UIRayCastReciever.h"

namespace quillet {

// Catches touches while the tutorial comes in and leaves, and if asked in between too.
class TutorialComponentBlock : public TutorialComponent {
 public:
  bool Block_Through_Tutorial = false;
  Ref<UIRayCastReciever> Blocker;

  void StartComponent(Tutorial&, Action afterAnimationCallback) override {
    Blocker->SetEnabled(true);
    ReportStart(afterAnimationCallback);
  }
  void TutorialStartedAfterAnimations() override { Blocker->SetEnabled(Block_Through_Tutorial); }
  void EndComponent(Action afterAnimationCallback) override {
    Blocker->SetEnabled(true);
    ReportEnd(afterAnimationCallback);
  }
  void TutorialFinishedAfterAnimations() override { Blocker->SetEnabled(false); }
};

}  // namespace quillet
