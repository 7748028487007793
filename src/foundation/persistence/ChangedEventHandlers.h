/*
 * Names the signals for changed values; the profile one passes a reference, not a copy.
 */
#pragma once

#include "platform/engine/Signal.h"

namespace quillet {

class Profile;

using IntChangedEventHandler = Signal<int>;
using BoolChangedEventHandler = Signal<bool>;
using FloatChangedEventHandler = Signal<float>;
using ProfileChangedHandler = Signal<Profile&>;

}  // namespace quillet
