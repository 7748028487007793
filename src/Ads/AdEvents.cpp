#include "Ads/AdEvents.h"

#include <fmt/core.h>

#include "platform/engine/Strings.h"

namespace quillet {

namespace {

std::string FlagNames(CheckStepParameters flags) {
  std::vector<std::string> names;
  for (int bit = 1; bit <= static_cast<int>(CheckStepParameters::HiTierRespectPoint); bit *= 2) {
    const auto flag = static_cast<CheckStepParameters>(bit);
    if (HasFlag(flags, flag)) names.push_back(EnumName(flag));
  }
  return names.empty() ? EnumName(flags) : Strings::Join(names, ", ");
}

}  // namespace

std::string GEvent_Ads_AdOnIntCheck::ToString() const {
  return fmt::format("{} {} || Point: {} || Steps: {}", Key, Status, EnumName(CheckPointResult),
                     Checks ? FlagNames(*Checks) : "no steps");
}

}  // namespace quillet
