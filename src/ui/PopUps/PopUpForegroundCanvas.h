#pragma once

#include <functional>

#include "foundation/utils/Singleton.h"
#include "ui/toolkit/IFakeFadeCanvas.h"

namespace quillet {

class ScreenStill;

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
  void CoverWithTheScreen();
  // Covers the screen at once with a still of itself and lifts the cover over `seconds`: what
  // changes under it meanwhile fades in from what the player saw. `after` runs once it has lifted.
  static void CrossFadeFromTheScreen(float seconds, std::function<void()> after = {});
  // One card gives way to the next in one dissolve: a still of the screen lifts off the next card,
  // which comes in at once under it, whole, on a dimmer that stands from the one to the other
  // (ComesUnderTheLastCard). Held back until the still had gone, the next card came only after it,
  // and the bare dimmer stood between the two with neither of them half seen.
  static constexpr float kCardGivesWaySeconds = 0.2f;
  static void HandOverToTheNextCard() { CrossFadeFromTheScreen(kCardGivesWaySeconds); }
  // A card that opens now comes in under the still of the last one, whose lifting is its fade: it
  // stands whole at once, and only its motion plays.
  static bool ComesUnderTheLastCard() { return ShowsAStill(); }
  // The cover stands, with a still of the screen on it.
  static bool ShowsAStill();

 private:
  void ShowOnCover(bool screen, bool dimmed);
};

}  // namespace quillet
