/*
 * Shows the label one frame after its start and can replay its exit and entrance to change the
 * words.
 */
#include "menus/tutorials/TutorialComponent_Label.h"

namespace quillet {

void TutorialComponent_Label::StartComponent(Tutorial&, Action afterAnimationCallback) {
  Prepare();
  Conceal();
  const Action report = [this, afterAnimationCallback] { ReportStart(afterAnimationCallback); };
  WaitFrame([this, report] { Enter(report); });
}

void TutorialComponent_Label::LerpAgainLoop(Action StartFinished, Action Finished) {
  const Action settle = [this, Finished] {
    RestoreLook();
    if (Finished) Finished();
  };
  Exit([this, StartFinished, settle] {
    if (StartFinished) StartFinished();
    // Prepare is not called again, so the label returns to its recorded look and without the start
    // delay.
    Enter(settle);
  });
}

void TutorialComponent_Label::LateUpdate() {
  if (target) backPanel_RT->SetWorldPosition(target->WorldPosition());
}

}  // namespace quillet
