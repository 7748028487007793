#pragma once

#include "foundation/events/GEvent.h"
#include "foundation/utils/Orientation.h"

// The screen has changed its size or its orientation.
namespace quillet {

struct GEvent_Resolution_OrientationChanged : GEvent<GEvent_Resolution_OrientationChanged> {
  Orientation NewOrientation{};
};

struct GEvent_Resolution_OrientationChanged_After
    : GEvent<GEvent_Resolution_OrientationChanged_After> {
  Orientation NewOrientation{};
};

struct GEvent_Resolution_ScreenResolutionChanged
    : GEvent<GEvent_Resolution_ScreenResolutionChanged> {};

}  // namespace quillet
