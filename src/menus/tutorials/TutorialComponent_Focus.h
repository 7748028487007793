#pragma once

#include "menus/tutorials/TutorialComponent_Animated.h"

namespace quillet {

// Lays a highlight over its target, and keeps it there when the screen changes.
class TutorialComponent_Focus : public TutorialComponent_Giggling,
                                public ITutorialComponentHasTarget {
 public:
  Ref<CanvasGroup> Masked;
  Ref<Node> Mask_RT;
  Vec2 Offset_Vector;  // how much larger than the target the highlight is
  bool Squared = false;

  void LateUpdate() override;

 private:
  CanvasGroup& Faded() const override { return *Masked; }
  Node& Scaled() const override { return *Mask_RT; }
  void FitTo(const Node& target);
};

// The same highlight, without any motion.
class TutorialComponent_Focus_Soft : public TutorialComponent_Focus {
 public:
  bool UseGiggle() const override { return false; }
  bool AnimateAlpha_Start() const override { return false; }
  bool AnimateAlpha_End() const override { return false; }
  bool AnimateScale_Start() const override { return false; }
  bool AnimateScale_End() const override { return false; }
};

}  // namespace quillet
