#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quillet {

// How the consent library answers, on any thread. A call ends in exactly one error or success.
struct OstrelUMPCallback {
  std::function<void(int code, std::string text)> OnError;
  std::function<void(std::string log, bool wasPopup, std::string consentJson)> OnSuccess;
  std::function<void(bool wasPopup)> OnReady;
  std::function<void()> OnWaitingForUser;
};

// The consent platform: it asks with a form of its own, and keeps the answer itself.
class ConsentLibrary {
 public:
  virtual ~ConsentLibrary() = default;

  // Shows the form if an answer is needed and missing. A negative number leaves that switch unset.
  virtual void RunConsent(OstrelUMPCallback callback, int underAgeOfConsent, int debugEEA,
                          const std::vector<std::string>& testDevices) = 0;
  // Shows the form again.
  virtual void SettingsPrivacyButton(OstrelUMPCallback callback) = 0;
  virtual void ResetConsentInformation() = 0;

  virtual bool isGDPR() = 0;
  virtual bool IsPrivacySettingsButtonEnabled() = 0;
  virtual int getWebViewMajorVersion() = 0;
};

}  // namespace quillet
