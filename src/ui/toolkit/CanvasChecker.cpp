/*
 * Limits the width once, on enabling, and leaves the height alone.
 */
#include "ui/toolkit/CanvasChecker.h"

#include "platform/engine/Screen.h"

namespace quillet {

void CanvasChecker::OnEnabled() {
  if (!myRT) myRT = node();
  const float widest = myRT->Size().y * Screen::Width() / Screen::Height();
  // On a screen of 1080 by 1920, a height of 1600 allows a width of 900.
  if (myRT->Size().x > widest) myRT->SetSize(kHorizontal, widest);
}

}  // namespace quillet
