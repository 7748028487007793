/*
 * Collects the graphics under its node afresh before each switch, so those added since the last
 * one are included, and skips references that are unset.
 */
#include "ui/toolkit/GraphicDisabler.h"

#include "platform/ui/Graphic.h"

namespace quillet {

void GraphicDisabler::SetGraphics(bool active) {
  RegenerateList();
  for (Graphic* graphic : graphics_) {
    if (graphic) graphic->SetEnabled(active);
  }
}

void GraphicDisabler::RegenerateList() { graphics_ = node().GetAllInChildren<Graphic>(); }

void GraphicDisabler::RegisterGraphics(const Node& go) {
  for (Ref<Graphic> graphic : go.GetAll<Graphic>()) {
    if (graphic->Enabled()) graphics_.push_back(graphic);
  }
}

}  // namespace quillet
