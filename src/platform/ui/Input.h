#pragma once

#include <span>

#include "platform/engine/Math.h"

namespace quillet {

struct Touch {
  enum class Phase { kBegan, kMoved, kStationary, kEnded, kCanceled };

  int finger = 0;
  Phase phase = Phase::kBegan;
  Vec2 position;
  Vec2 delta;  // since the last frame
};

// This frame's input, in pixels from the lower left. The mouse is finger 0. A finger that is on one
// of the host's own windows does not show here.
namespace Input {

std::span<const Touch> Touches();
Vec2 PrimaryPosition();  // during a pointer event, where that event is
bool PrimaryPressed();   // went down in this frame
bool PrimaryHeld();
bool PrimaryReleased();  // went up in this frame
bool BackKeyPressed();
float WheelNotches();  // upwards

// For the host. Events take effect in order at the next frame. A frame takes one press or release
// of a finger and leaves the rest for the frames after, so that each is seen.
void Press(int finger, Vec2 position);
void Move(int finger, Vec2 position);
void Release(int finger);
void CancelAll();  // releases every finger without a click
void TurnWheel(float notches);
void PressBackKey();
bool HasPendingEvents();

// For the Engine: takes the events in and sends the pointer events out.
void Dispatch();

}  // namespace Input
}  // namespace quillet
