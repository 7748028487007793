/*
 * Sets the canvas scale once, on enabling, and leaves canvases with another scaling mode alone.
 */
#include "ui/toolkit/CanvasRescaler.h"

#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"

namespace quillet {
namespace {
constexpr float kShortSide = 1080;
constexpr float kLongSide = 1920;
}  // namespace

void CanvasRescaler::OnEnabled() {
  Canvas* canvas = node().Get<Canvas>();
  if (!canvas || canvas->GetScaling() != Canvas::Scaling::kConstantPixelSize) return;
  const float measured = isVertical ? Screen::Height() : Screen::Width();
  const float other = isVertical ? Screen::Width() : Screen::Height();
  // The reference depends on whether the measured side is the shorter: a width of 540 beside a
  // height of 960 gives 540 / 1080 = 0.5. On a square screen the long reference is used.
  canvas->SetConstantScale(measured / (measured < other ? kShortSide : kLongSide));
}

}  // namespace quillet
