/*
 * Turns a pointer click into the onClick signal, unless the button itself or a CanvasGroup on its
 * node or above it is not interactable.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Canvas.h"

namespace quillet {

void Button::OnPointerClick(const PointerEvent&) {
  if (IsButton()) onClick.Fire();
}

bool Button::IsButton() const {
  for (const Node* above = &node(); above; above = above->Parent()) {
    const CanvasGroup* group = above->Get<CanvasGroup>();
    if (group && !group->interactable) return false;
  }
  return interactable;
}

}  // namespace quillet
