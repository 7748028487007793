#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace quillet {

// A text that shows, or a button that a tap at its centre would reach.
struct UiItem {
  std::string name;
  std::string path;
  std::string text;  // for a button, the texts on it
  Rect rect;         // the part that shows, in pixels from the top left
  bool tappable = false;

  // Those on the screen now, back to front.
  static std::vector<UiItem> ListAll();
};

// Between the engine's pixels, which count from the lower left, and the window's. Either way.
Vec2 FlipY(Vec2 position);

}  // namespace quillet
