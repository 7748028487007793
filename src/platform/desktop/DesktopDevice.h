#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/Device.h"

namespace quillet {

// The desktop, posing as a phone. What it says of itself comes from the HostSettings.
class DesktopDevice : public Device {
 public:
  explicit DesktopDevice(bool opensAddresses) : opensAddresses_(opensAddresses) {}

  static std::string Version();
  // What may be opened of an address from outside: http, https and mailto alone. A mail keeps its
  // plain addresses, its subject and its body, and nothing else, since some mail programs attach a
  // file that a field names.
  static std::optional<std::string> SafeAddress(std::string_view url);

  std::string AppVersion() const override { return Version(); }
  std::string LanguageCode() const override;
  std::string OperatingSystem() const override { return "Linux"; }
  bool Online() const override;
  std::string TimePageUrl() const override;
  bool IsMobile() const override { return true; }
  bool AutoRotates() const override { return true; }
  bool IsDeveloper() const override;
  void OpenUrl(const std::string& url) override;

 private:
  bool opensAddresses_;
};

}  // namespace quillet
