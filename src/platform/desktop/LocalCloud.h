#pragma once

#include "platform/services/Cloud.h"
#include "platform/services/CloudAnalytics.h"
#include "platform/services/CrashReporting.h"

namespace quillet {

// The desktop has nothing to check, so the cloud is always there.
class LocalCloud : public Cloud {
 public:
  void CheckAndFixDependencies(std::function<void(int status)> answer) override;
  std::string DefaultApp() const override { return "local"; }
};

// Crash reports go no further than the journal.
class LocalCrashReporting : public CrashReporting {
 public:
  void Log(const std::string& line) override;
  void RecordException(const std::string& message, const std::string& stack) override;
  void SetCustomKey(const std::string& key, const std::string& value) override;
  void SetUserId(const std::string& id) override;
};

// Writes each event to the journal.
class LocalCloudAnalytics : public CloudAnalytics {
 public:
  void LogEvent(const std::string& name, const Json& parameters) override;
};

}  // namespace quillet
