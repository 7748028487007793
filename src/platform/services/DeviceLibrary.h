#pragma once

#include <functional>
#include <string>

namespace quillet {

// The small native library for what the engine cannot ask of a device. Any call may throw.
class DeviceLibrary {
 public:
  // A button without a name is left out.
  struct Alert {
    std::string message;
    std::string positive;
    std::string negative;
    std::string neutral;
  };
  enum AlertButton { kNoButton = 0, kPositive = -1, kNegative = -2, kNeutral = -3 };

  virtual ~DeviceLibrary() = default;

  virtual bool IsEU() = 0;
  virtual std::string GetCountryCode() = 0;  // "sim,ES", "network,FR" or "unknown,XX"
  virtual int GetSDKLevel() = 0;
  virtual bool IsXiaomiOrMIUI() = 0;
  virtual bool CheckIsEmulator() = 0;
  virtual bool CanLaunch(const std::string& package) = 0;
  virtual bool CanReadExternalStorage() = 0;

  virtual void Toast(const std::string& text) = 0;
  virtual void ShowAlert(const Alert& alert, std::function<void(int button)> answer) = 0;
  virtual std::string OpenAppRating() = 0;  // starts with "OK" when the page opened
};

}  // namespace quillet
