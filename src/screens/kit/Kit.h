#pragma once

// The whole widget kit, for the files that build screens.
#include "platform/engine/Template.h"
#include "screens/kit/Basics.h"
#include "screens/kit/Buttons.h"
#include "screens/kit/Ease.h"
#include "screens/kit/Effects.h"
#include "screens/kit/Frames.h"
#include "screens/kit/Gauges.h"
