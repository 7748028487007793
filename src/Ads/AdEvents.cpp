/*
 * Renders a check decision as one log line; a decision without recorded steps reads "no steps".
 */
#include "Ads/AdEvents.h"

#include <fmt/core.h>

#include "platform/engine/FlagNames.h"

namespace quillet {

std::string GEvent_Ads_AdOnIntCheck::ToString() const {
  return fmt::format("{} {} || Point: {} || Steps: {}", Key, Status, EnumName(CheckPointResult),
                     Checks ? FlagNames(*Checks) : "no steps");
}

}  // namespace quillet
