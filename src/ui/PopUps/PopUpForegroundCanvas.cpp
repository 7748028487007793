#include "ui/PopUps/PopUpForegroundCanvas.h"

#include "ui/toolkit/FirstInstance.h"

namespace quillet {
namespace {
FirstInstance<PopUpForegroundCanvas> instance;
}

PopUpForegroundCanvas* PopUpForegroundCanvas::i() { return instance.Find(); }

void PopUpForegroundCanvas::OnCreated() { instance.Offer(this); }

IFakeFadeCanvas* PopUpForegroundCanvas::PopUpFakeCanvas() const {
  return node().Get<IFakeFadeCanvas>();
}

}  // namespace quillet
