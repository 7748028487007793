#pragma once

#include "menus/tutorials/TutorialComponent_Animated.h"

namespace quillet {

// The words of a tutorial.
class TutorialComponent_Label : public TutorialComponent_Animated {
 public:
  Ref<CanvasGroup> Label_CG;
  Ref<Node> Label_RT;
  Ref<Node> backPanel_RT;
  Ref<Node> target;  // when set, the back panel stays on it

  // Leaves and comes back. `StartFinished` runs while the label is out of sight.
  void LerpAgainLoop(Action StartFinished, Action Finished = {});

  void StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) override;
  void LateUpdate() override;

 private:
  CanvasGroup& Faded() const override { return *Label_CG; }
  Node& Scaled() const override { return *Label_RT; }
};

}  // namespace quillet
