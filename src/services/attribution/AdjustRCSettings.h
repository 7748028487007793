#pragma once

#include <string>

#include "foundation/RemoteConfig/RemoteConfigModel.h"

namespace quillet {

// Where attribution runs.
struct AdjustRCSettings : RemoteConfigModel {
  static constexpr std::string_view RC_KEY = "ADJUST";
  std::string_view key() const override { return RC_KEY; }

  std::string avalaibleCountries;  // "all", "none", or country codes separated by commas
  QUILLET_RECORD(AdjustRCSettings, (), avalaibleCountries);
};

}  // namespace quillet
