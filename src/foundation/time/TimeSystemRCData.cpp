/*
 * Builds the default geolocation URL, whose query lists the fields wanted in the answer, or gives
 * an empty string without a host.
 */
#include "foundation/time/TimeSystemRCData.h"

#include "BuildSettings.h"

namespace quillet {

std::string TimeSystemRCData::DefaultEndpoint() {
  if (BuildSettings::kGeolocationHost.empty()) return {};
  return "http://" + std::string(BuildSettings::kGeolocationHost) +
         "/json/?fields=status,message,country,countryCode,region,regionName,timezone,offset,"
         "mobile,proxy,hosting,query";
}

}  // namespace quillet
