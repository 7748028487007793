#pragma once

#include "platform/engine/Node.h"

namespace quillet {

class Animator;
class Text;

// One step of the streak's ladder, with its number and its bees. The first and the top step have
// looks of their own.
class StreakSlate : public Component {
 public:
  Ref<Text> NormalText, FirstText;
  Ref<Node> LastText;
  Ref<Node> NormalBG, FirstBG, LastBG;
  Ref<Animator> BeeAnimator;  // on the bees' badge, with the booleans "instant" and "active"
  Ref<Text> amountOfBeesText;

  void Initialize(int index, int max, int beeAmount);
  void ActivateAnimator(bool active, bool instant);
};

}  // namespace quillet
