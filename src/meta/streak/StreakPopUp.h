#pragma once

#include "platform/engine/PerRun.h"
#include "platform/engine/Signal.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace quillet {

class StreakLadder;
class Template_Animation_UIPanel;

// Shows the streak's ladder, with a button that takes the current step's rewards and climbs on.
class StreakPopUp : public AdvancedPopUp {
 public:
  static inline PerRun<Action> OnPopUpClosed;  // runs once

  Ref<Template_Animation_UIPanel> UIAnimPanel;
  Ref<Template_Animation_UIPanel> ButtonAnimPanel;
  Ref<StreakLadder> ladder;

  void InitializePopUp() override;
  void ClosePopUp() override;  // while it is still opening, as soon as it is open
  void PlayClicked();
  void OnDisabled() override { opened_ = clickable = closeWanted_ = false; }

 private:
  Routine Open();
  Routine ShowProgress();
  void BecomeClickable();

  bool opened_ = false;
  bool clickable = false;
  bool closeWanted_ = false;
};

}  // namespace quillet
