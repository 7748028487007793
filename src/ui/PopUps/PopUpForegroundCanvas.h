#pragma once

#include "foundation/utils/Singleton.h"
#include "ui/toolkit/IFakeFadeCanvas.h"

namespace quillet {

// The canvas in front of every popup, with which one can cover the screen while it changes views.
class PopUpForegroundCanvas : public SingletonNonPersistant<PopUpForegroundCanvas> {
 public:
  Ref<Node> dimmer;  // optional, on the cover

  IFakeFadeCanvas* PopUpFakeCanvas() const { return node().Get<IFakeFadeCanvas>(); }
  // A cover that lifts off a dimmed popup is dimmed itself: the dimmer is there from the first
  // frame, and only the card comes in.
  void DimCover(bool dimmed) {
    if (dimmer) dimmer->SetActive(dimmed);
  }
};

}  // namespace quillet
