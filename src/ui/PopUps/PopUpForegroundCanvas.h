#pragma once

#include <functional>

#include "foundation/utils/Singleton.h"
#include "ui/toolkit/IFakeFadeCanvas.h"
#include "ui/toolkit/ScreenStill.h"

namespace quillet {

// The canvas in front of every popup, with which one can cover the screen while it changes views.
class PopUpForegroundCanvas : public SingletonNonPersistant<PopUpForegroundCanvas> {
 public:
  // On the cover, all optional: the landscape, and a dimmer over it; or a still of the screen.
  Ref<Node> landscape;
  Ref<Node> dimmer;
  Ref<ScreenStill> still;

  IFakeFadeCanvas* PopUpFakeCanvas() const { return node().Get<IFakeFadeCanvas>(); }
  // The cover shows the landscape, dimmed or not.
  void DimCover(bool dimmed) { ShowOnCover(false, dimmed); }
  // The cover shows the screen as it is now, so that whatever stands on it, such as the last
  // popup, is not cut away as the cover comes, but fades away as the cover lifts. Without a
  // picture it shows the dimmed landscape.
  void CoverWithTheScreen() { ShowOnCover(still && still->Take(), true); }
  // Covers the screen at once with a still of itself and lifts the cover over `seconds`: what
  // changes under it meanwhile fades in from what the player saw. `after` runs once it has lifted.
  static void CrossFadeFromTheScreen(float seconds, std::function<void()> after = {}) {
    PopUpForegroundCanvas* foreground = i();
    IFakeFadeCanvas* cover = foreground ? foreground->PopUpFakeCanvas() : nullptr;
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

 private:
  void ShowOnCover(bool screen, bool dimmed) {
    if (still) still->node().SetActive(screen);
    if (landscape) landscape->SetActive(!screen);
    if (dimmer) dimmer->SetActive(!screen && dimmed);
  }
};

}  // namespace quillet
