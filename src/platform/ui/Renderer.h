#pragma once

#include "platform/ui/DrawList.h"
#include "platform/ui/Texture.h"

namespace quillet {

// Puts pictures on the screen. Textures are premultiplied, and uploaded when first drawn.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // False for a renderer that only takes pictures; the engine then builds no draw lists by itself.
  virtual bool WantsFrames() const = 0;
  virtual void Present(const DrawList& picture) = 0;
  // Draws off the screen, with every texture fully loaded.
  virtual Bitmap Capture(const DrawList& picture) = 0;
};

}  // namespace quillet
