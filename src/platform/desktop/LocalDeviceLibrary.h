#pragma once

#include "platform/services/DeviceLibrary.h"

namespace quillet {

// Answers from the HostSettings, and shows its toasts and dialogs in the window.
class LocalDeviceLibrary : public DeviceLibrary {
 public:
  bool IsEU() override;
  std::string GetCountryCode() override;
  int GetSDKLevel() override;
  bool IsXiaomiOrMIUI() override { return false; }
  bool CheckIsEmulator() override { return false; }
  // The host's dialogs stand in for the store and its services.
  bool CanLaunch(const std::string& /*package*/) override { return true; }
  bool CanReadExternalStorage() override { return false; }

  void Toast(const std::string& text) override;
  void ShowAlert(const Alert& alert, std::function<void(int button)> answer) override;
  std::string OpenAppRating() override;
};

}  // namespace quillet
