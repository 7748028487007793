/*
 * Chooses what the cover in front of the popups shows, and fades from a still of the screen to
 * what lies under it. ShowOnCover makes the choice for both ways of covering: the still and the
 * landscape are never switched on together.
 */
#include "ui/PopUps/PopUpForegroundCanvas.h"

#include "ui/toolkit/ScreenStill.h"

namespace quillet {

void PopUpForegroundCanvas::CoverWithTheScreen() { ShowOnCover(still && still->Take(), true); }

void PopUpForegroundCanvas::CrossFadeFromTheScreen(float seconds, std::function<void()> after) {
  PopUpForegroundCanvas* foreground = i();
  IFakeFadeCanvas* cover = foreground ? foreground->PopUpFakeCanvas() : nullptr;
  // With no cover to lift, the change is immediate, and `after` still runs.
  if (!cover) {
    if (after) after();
    return;
  }
  foreground->CoverWithTheScreen();
  cover->FadeTo(
      0, 1, seconds,
      [after = std::move(after)](float) {
        if (after) after();
      },
      /*soft=*/false);
}

bool PopUpForegroundCanvas::ShowsAStill() {
  const PopUpForegroundCanvas* foreground = i();
  return foreground && foreground->still && foreground->still->node().ActiveInHierarchy();
}

void PopUpForegroundCanvas::ShowOnCover(bool screen, bool dimmed) {
  if (still) still->node().SetActive(screen);
  if (landscape) landscape->SetActive(!screen);
  if (dimmer) dimmer->SetActive(!screen && dimmed);
}

}  // namespace quillet
