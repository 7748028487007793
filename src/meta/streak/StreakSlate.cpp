/*
 * Dresses one step of the ladder by its place and shows its bees' badge only when it has bees.
 */
#include "meta/streak/StreakSlate.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"

namespace quillet {

void StreakSlate::Initialize(int index, int max, int beeAmount) {
  const auto show = [](Node& text, Node& background, bool shown) {
    text.SetActive(shown);
    background.SetActive(shown);
  };
  const bool first = index <= 0;
  // On a ladder of one step, index and max are both 0 and the first look wins, so exactly one look
  // is shown.
  const bool last = !first && index == max;
  show(FirstText->node(), *FirstBG, first);
  show(*LastText, *LastBG, last);
  show(NormalText->node(), *NormalBG, !first && !last);

  for (Text* number : {NormalText, FirstText}) number->SetText(std::to_string(index + 1));
  amountOfBeesText->SetText(std::to_string(beeAmount));
  BeeAnimator->node().SetActive(beeAmount > 0);
}

void StreakSlate::ActivateAnimator(bool active, bool instant) {
  // Initialize hides the badge of a step without bees, which is passed over here.
  if (!BeeAnimator->node().ActiveInHierarchy()) return;
  BeeAnimator->SetBool("instant", instant);
  BeeAnimator->SetBool("active", active);
}

}  // namespace quillet
