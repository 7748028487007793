#pragma once

#include <string_view>

#include "platform/engine/Record.h"

namespace quillet {

// The base of every remote settings record. A record is filled from the JSON value of its key, and
// a member that the value lacks keeps its default.
struct RemoteConfigModel {
  virtual ~RemoteConfigModel() = default;
  virtual std::string_view key() const = 0;
};

// Stands for a value that has already been put where it belongs.
struct RemoteConfigModel_Empty : RemoteConfigModel {
  std::string_view key() const override { return "Empty"; }
};

}  // namespace quillet
