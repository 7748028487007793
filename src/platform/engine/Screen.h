#pragma once

#include "platform/engine/Math.h"

// The window, in pixels from its lower left corner.
namespace quillet::Screen {

enum class Rotation { kPortrait, kPortraitUpsideDown, kLandscapeLeft, kLandscapeRight, kAutomatic };

// What the game asks of a device that can be turned. A desktop window has the shape it is given.
struct RotationRequest {
  Rotation rotation = Rotation::kAutomatic;
  bool portrait = true;
  bool portraitUpsideDown = true;
  bool landscapeLeft = true;
  bool landscapeRight = true;
};

Vec2 Size();  // never less than one pixel a side
inline float Width() { return Size().x; }
inline float Height() { return Size().y; }
inline bool IsLandscape() { return Width() >= Height(); }
Rotation CurrentRotation();
RotationRequest& RequestedRotation();
Rect SafeArea();
float Dpi();

// For the host.
void Resize(Vec2 size, Insets unsafeEdges = {});
void SetDpi(float dpi);

}  // namespace quillet::Screen
