#pragma once

#include "platform/engine/Record.h"

namespace quillet {

// How eagerly a preloader loads. Cooldowns are in seconds.
struct PreloadRCSettings {
  bool preload = true;
  int cooldown = 1;  // after the ad has closed
  int failCooldown = 30;
  int extremeThreshold = 5;  // failures in a row above which the extreme cooldown applies
  int extremeCooldown = 30;
  QUILLET_RECORD(PreloadRCSettings, (), preload, cooldown, failCooldown, extremeThreshold,
                 extremeCooldown);
};

}  // namespace quillet
