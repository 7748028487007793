/*
 * Polls for a press each update and asks the tutorial to finish, but only between the end of the
 * common entrance and the start of the exit.
 */
#pragma once

#include "menus/tutorials/Tutorial.h"
#include "menus/tutorials/TutorialComponent.h"
#include "platform/ui/Input.h"

namespace quillet {

// Lets a tap anywhere end the tutorial, once that has come in.
class TutorialComponent_NoButtonFinishButton : public TutorialComponent {
 public:
  void FinishButton() { RequestFinish(myTutorial); }

  void StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) override {
    myTutorial = parentTutorial;
    // Cleared on each start, so a press during a later entrance does not count.
    Started = false;
    ReportStart(afterAnimationCallback);
  }
  void TutorialStartedAfterAnimations() override { Started = true; }
  void EndComponent(Action afterAnimationCallback) override {
    Started = false;
    ReportEnd(afterAnimationCallback);
  }

  void Update() override {
    if (Started && Input::PrimaryPressed()) FinishButton();
  }

 private:
  Ref<Tutorial> myTutorial;
  bool Started = false;
};

}  // namespace quillet
