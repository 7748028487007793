#pragma once

#include <string>

#include "foundation/RemoteConfig/RemoteConfigModel.h"

namespace quillet {

// The milestones that session analytics reports.
struct AnalyticsSessionRCSettings : RemoteConfigModel {
  static constexpr std::string_view RC_KEY = "ANALYTICS_SESSION";
  std::string_view key() const override { return RC_KEY; }

  std::string sessionTime = "5,10,15,20";  // minutes of play
  std::string sessionAmount = "3,5,7,10";  // starts of the app
  QUILLET_RECORD(AnalyticsSessionRCSettings, (), sessionTime, sessionAmount);

  std::vector<int> SessionTime() const { return parseArray(sessionTime); }
  std::vector<int> SessionAmount() const { return parseArray(sessionAmount); }
  // A piece that is no number, or is negative, is reported. Those after it read as 0.
  static std::vector<int> parseArray(const std::string& s);
};

}  // namespace quillet
