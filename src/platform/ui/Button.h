#pragma once

#include "platform/engine/Signal.h"
#include "platform/ui/Pointer.h"

namespace quillet {

// The plainest button: a click, with no looks or sound of its own.
class Button : public Component, public PressHandler {
 public:
  bool interactable = true;
  Signal<> onClick;

  void OnPointerClick(const PointerEvent&) override;
  bool IsButton() const override;
};

}  // namespace quillet
