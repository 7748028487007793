/*
 * Marks the popup as active, fades, and shows it when the fade calls back; without a FadeCanvas it
 * is shown at once.
 */
#include "game/GameFlow/FadeToPopUp.h"

#include "ui/PopUps/PopUp.h"
#include "ui/toolkit/FadeCanvas.h"

namespace quillet {

void FadeToPopUp(std::string name) {
  constexpr float kFadeSeconds = 0.5f;
  FadeCanvas* scene = FadeCanvas::i();
  if (!scene) return PopUp::ShowAdvancedPopUp(name);
  PopUp::ActiveAdvancedPopUp(name);
  // The callback holds its own copy of the name, as the fade can outlast this call.
  scene->FadeTo(1, 0, kFadeSeconds, [name] { PopUp::ShowAdvancedPopUp(name); });
}

}  // namespace quillet
