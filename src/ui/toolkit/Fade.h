#pragma once

#include "platform/engine/Routine.h"

namespace quillet {

class CanvasGroup;

// Takes the group's alpha from one value to another in scaled time, then calls `after` if it is
// set. Fades do not cancel each other.
Routine FadeGroup(Ref<CanvasGroup> group, float from, float to, float seconds, Action after = {});

}  // namespace quillet
