#pragma once

#include <string>

namespace quillet {

// What the device says of itself, and the few things it does on request.
class Device {
 public:
  virtual ~Device() = default;

  virtual std::string AppVersion() const = 0;
  virtual std::string LanguageCode() const = 0;  // such as "es"
  virtual std::string OperatingSystem() const = 0;
  virtual bool Online() const = 0;
  virtual std::string TimePageUrl() const = 0;  // a page whose answer has a Date header, or empty
  // The desktop answers yes to both, so that the back key and the turning of the screen work.
  virtual bool IsMobile() const = 0;
  virtual bool AutoRotates() const = 0;
  // Whether the debug and cheat panels may be reached.
  virtual bool IsDeveloper() const = 0;

  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace quillet
