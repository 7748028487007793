/*
 * Declares the interface for handing log lines, exceptions, custom keys and a user id to crash
 * reporting.
 */
#pragma once

#include <string>

namespace quillet {

class CrashReporting {
 public:
  virtual ~CrashReporting() = default;

  virtual void Log(const std::string& line) = 0;
  virtual void RecordException(const std::string& message, const std::string& stack) = 0;
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
  virtual void SetUserId(const std::string& id) = 0;
};

}  // namespace quillet
