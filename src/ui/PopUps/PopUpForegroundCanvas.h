#pragma once

#include "platform/engine/Component.h"
#include "ui/toolkit/IFakeFadeCanvas.h"

namespace quillet {

// The canvas in front of every popup, with which one can cover the screen while it changes views.
class PopUpForegroundCanvas : public Component {
 public:
  static PopUpForegroundCanvas* i();

  IFakeFadeCanvas* PopUpFakeCanvas() const;  // the one on this node

  void OnCreated() override;
};

}  // namespace quillet
