#pragma once

#include <string>

#include "platform/engine/Json.h"

namespace quillet {

// The cloud's analytics. Like the rest of the cloud, it waits for the dependency check.
class CloudAnalytics {
 public:
  virtual ~CloudAnalytics() = default;

  // `parameters` is a flat object of texts and numbers.
  virtual void LogEvent(const std::string& name, const Json& parameters = Json::Object()) = 0;
};

}  // namespace quillet
