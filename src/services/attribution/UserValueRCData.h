#pragma once

#include <string>

#include "foundation/RemoteConfig/RemoteConfigModel.h"

namespace quillet::UserValue::Data {

// The table that turns a player's revenue into a conversion value.
struct UserValueRCData : RemoteConfigModel {
  static constexpr std::string_view RC_KEY = "USER_VALUE";
  std::string_view key() const override { return RC_KEY; }

  std::string cvValues;  // rows of "level,minimum revenue", separated by ";"
  QUILLET_RECORD(UserValueRCData, (), cvValues);
};

}  // namespace quillet::UserValue::Data
