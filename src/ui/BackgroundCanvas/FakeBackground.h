#pragma once

#include "platform/engine/Component.h"

namespace quillet {

class CanvasGroup;
class Image;

// Mirrors the background canvas, fades and all, on another canvas.
class FakeBackground : public Component {
 public:
  // When unset: the first and the second image on or below this node, and the second one's group.
  Ref<Image> currentBackground;
  Ref<Image> transitionBackground;
  Ref<CanvasGroup> transitionCG;

  void OnEnabled() override;
  void Update() override;

 private:
  void FillReferences();
};

}  // namespace quillet
