#pragma once

#include "platform/engine/Time.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Texture.h"

namespace quillet {

// Puts pictures on the screen. Textures are premultiplied, and uploaded when first drawn.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // False for a renderer that only takes pictures; the engine then builds no draw lists by itself.
  virtual bool WantsFrames() const = 0;
  // Whether the frames it wants reach the screen, so that a texture is worth decoding before its
  // first draw.
  virtual bool ShowsFrames() const { return WantsFrames(); }
  // Outside `changed`, in pixels from the top left, the picture is the one presented before.
  virtual void Present(const DrawList& picture, const Rect& changed) = 0;
  // Draws off the screen, with every texture fully loaded.
  virtual Bitmap Capture(const DrawList& picture) = 0;
  // The same, but into `still`, which must be as large as the picture: its pixels then stay with
  // the renderer, which spares reading them back and uploading them again.
  virtual void DrawInto(Texture& still, const DrawList& picture) = 0;
  // A texture that a screen will soon draw: its pixels may come in over the frames before, a few
  // rows at a time once its file is decoded, rather than in the frame that first shows it.
  virtual void UploadAhead(Texture& /*texture*/) {}
  // Lets go of the textures that have been out of the picture on the screen long enough, whether
  // a frame is drawn or not, and answers how many real seconds remain until the next one may go.
  virtual double LetGoOfUnused(const DrawList& /*onScreen*/) { return Time::kForever; }
};

}  // namespace quillet
