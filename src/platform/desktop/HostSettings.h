#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Json.h"

namespace quillet {

// The desktop host's settings, itself a service. The driver changes them in mid-run, so read a
// value when it is needed instead of keeping it.
struct HostSettings {
  enum class AdOutcome { kFill, kNoFill, kFailShow };

  std::string language = "en";             // device.language
  std::string country;                     // device.country
  bool online = true;                      // device.online
  int apiLevel = 34;                       // device.api_level
  bool notificationsAllowed = true;        // device.notifications_allowed
  std::string remoteConfigUrl;             // remote_config.url
  std::string timeUrl;                     // time.url
  AdOutcome adOutcome = AdOutcome::kFill;  // ads.outcome
  double adLoadSeconds = 0.2;              // ads.load_seconds
  bool developer = false;                  // developer

  // Both throw std::invalid_argument, with one clear line, for an unknown key or a bad value.
  void Set(std::string_view key, std::string_view value);
  void SetAll(const Json& flatObject);
};

}  // namespace quillet
