#pragma once

#include <vector>

#include "Ads/Core/AdConfig.h"
#include "foundation/RemoteConfig/RemoteConfigModel.h"

namespace quillet {

// Remote changes to the shipped ad units.
struct AdKeysRCSettings : RemoteConfigModel {
  static constexpr std::string_view RC_KEY = "ADKEYS";
  std::string_view key() const override { return RC_KEY; }

  std::vector<AdConfig> keys;
  QUILLET_RECORD(AdKeysRCSettings, (), keys);

  // The first entry of that alias, or null.
  const AdConfig* GetKey(std::string_view alias) const {
    for (const AdConfig& entry : keys) {
      if (entry.Alias == alias) return &entry;
    }
    return nullptr;
  }
};

}  // namespace quillet
