#pragma once

#include "DovrinLocalization/LocalizationText.h"

namespace quillet {

struct Sprite;

// Underlines each line of the LocalizationText on its node. The lines are the node's children; it
// destroys any other child.
class Underline : public Component {
 public:
  float lineWidth = 1;  // in tenths of the line's height
  const Sprite* lineSprite = nullptr;
  bool useCustomColor = false;
  Color customColor = kBlack;

  // Has the lines drawn anew at the end of this frame.
  void TranslateListener();
  void OnEnabled() override;

 private:
  void Redraw();

  Ref<LocalizationText> text;
  RoutineHandle pendingUpdate_;
};

}  // namespace quillet
