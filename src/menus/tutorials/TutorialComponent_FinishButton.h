/*
 * Turns a press on the button, or on the back panel if allowed, into a request to finish the
 * tutorial it was started with. The request is dropped, not queued, while that tutorial animates.
 */
#pragma once

#include "menus/tutorials/Tutorial.h"
#include "menus/tutorials/TutorialComponent_Animated.h"

namespace quillet {

// A button that ends its tutorial.
class TutorialComponent_FinishButton : public TutorialComponent_Giggling {
 public:
  Ref<CanvasGroup> canvasGroup;
  Ref<Node> Button_RT;
  bool ClickOnBackFinishes = true;

  void FinishButton() { RequestFinish(myTutorial); }
  void BackPanelClicked() {
    if (ClickOnBackFinishes) FinishButton();
  }

  void StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) override {
    // Stored first, since the base may report before it returns.
    myTutorial = parentTutorial;
    TutorialComponent_Giggling::StartComponent(parentTutorial, std::move(afterAnimationCallback));
  }

 private:
  CanvasGroup& Faded() const override { return *canvasGroup; }
  Node& Scaled() const override { return *Button_RT; }

  Ref<Tutorial> myTutorial;
};

}  // namespace quillet
