#pragma once

#include "foundation/utils/Singleton.h"
#include "ui/toolkit/IFakeFadeCanvas.h"

namespace quillet {

// The canvas in front of every popup, with which one can cover the screen while it changes views.
class PopUpForegroundCanvas : public SingletonNonPersistant<PopUpForegroundCanvas> {
 public:
  IFakeFadeCanvas* PopUpFakeCanvas() const { return node().Get<IFakeFadeCanvas>(); }
};

}  // namespace quillet
