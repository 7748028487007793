#pragma once

#include <span>

#include "platform/ui/DrawList.h"
#include "platform/ui/Graphic.h"

namespace quillet {

// Everything that is on the screen: the graphics of all canvases of all scenes, in the one order
// that serves for drawing and for hits.
namespace Stage {

struct Item {
  Graphic* graphic = nullptr;
  Affine toScreen;  // to pixels from the lower left
  Rect clip;        // the screen, less what masks cut off
  float alpha = 1;  // of the groups above it
  bool hittable = false;
};

// Back to front, fully transparent ones too. Good until something changes.
std::span<const Item> Items();
// The topmost graphic that takes a pointer at that screen position, or null.
Graphic* HitTest(Vec2 position);

// A node's rectangle on the screen, and the way between a node's world and the screen. Under an
// overlay canvas the world is the screen.
Affine LocalToScreen(const Node& node);
Rect ScreenRect(const Node& node);
Vec2 ScreenPosition(const Node& node);
Vec2 ScreenToLocal(const Node& node, Vec2 position);

// The picture as it is now, built only if something has changed.
const DrawList& Picture();
// For the Engine: hands the picture to the Renderer, unless that has it already.
void Present();
// Whether the last picture handed to the Renderer is still the picture, or none is wanted.
bool Presented();
// How long until the Renderer may let go of a texture that has gone undrawn, for a frame to do it.
double SecondsUntilTidy();
// For the host, when the window has lost its contents.
void RequestRedraw();
int64_t PresentedFrames();

}  // namespace Stage
}  // namespace quillet
