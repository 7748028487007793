#pragma once

#include "menus/tutorials/TutorialComponent.h"

namespace quillet {

// Covers all of the screen but a rectangle, with four blockers around that hole.
class TutorialComponent_RCMask : public TutorialComponent, public ITutorialComponentHasTarget {
 public:
  Ref<Node> Mask;
  std::vector<Ref<Node>> Blockers;  // right, left, above and below

  float AnimTime() const override { return 0.5f; }
  void StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) override;

 private:
  Routine Surround(Action afterAnimationCallback);
  Rect PlaceHole();  // answers it in fractions of its parent
  void PlaceBlockers(Rect hole);
};

}  // namespace quillet
