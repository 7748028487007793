#pragma once

#include <string>

#include "foundation/RemoteConfig/RemoteConfigModel.h"

namespace quillet {

// Where the first online check of a run asks for the player's region.
struct TimeSystemRCData : RemoteConfigModel {
  static constexpr std::string_view RC_KEY = "TIME_REGION_CONFIG";
  std::string_view key() const override { return RC_KEY; }

  std::string endpointURL = DefaultEndpoint();
  bool isURLIpApi = true;  // the endpoint answers with the region
  QUILLET_RECORD(TimeSystemRCData, (), endpointURL, isURLIpApi);

  // The look-up on the geolocation host that the build names; empty when it names none.
  static std::string DefaultEndpoint();
};

}  // namespace quillet
