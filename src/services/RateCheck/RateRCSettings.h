#pragma once

#include <string>

#include "foundation/RemoteConfig/RemoteConfigModel.h"

namespace quillet {

// How and when the player is asked for a rating.
struct RateRCSettings : RemoteConfigModel {
  static constexpr std::string_view RC_KEY = "RATE";
  std::string_view key() const override { return RC_KEY; }

  struct InAppReview {
    int rateMinLevel = 10;
    int daysToNextRate = 7;
    QUILLET_RECORD(InAppReview, (), rateMinLevel, daysToNextRate);
  };
  struct PopUpRate {
    std::string rateLevels;  // separated by commas
    QUILLET_RECORD(PopUpRate, (), rateLevels);
  };

  bool isIAR = false;  // the in-app review instead of the popup
  InAppReview iarRate;
  PopUpRate oldRate;
  QUILLET_RECORD(RateRCSettings, (), isIAR, iarRate, oldRate);
};

}  // namespace quillet
