#pragma once

#include "platform/services/ConsentLibrary.h"

namespace quillet {

// Asks a player in the EU with a dialog, and keeps the answer in the data folder.
class LocalConsentLibrary : public ConsentLibrary {
 public:
  void RunConsent(OstrelUMPCallback callback, int underAgeOfConsent, int debugEEA,
                  const std::vector<std::string>& testDevices) override;
  void SettingsPrivacyButton(OstrelUMPCallback callback) override;
  void ResetConsentInformation() override;

  bool isGDPR() override;
  bool IsPrivacySettingsButtonEnabled() override { return isGDPR(); }
  int getWebViewMajorVersion() override { return 0; }  // there is none

 private:
  bool pretendEEA_ = false;
};

}  // namespace quillet
