/*
 * Asks for consent in a host dialog and keeps the answer in a JSON file. RunConsent shows the form
 * only where the rules apply and no answer is stored, while SettingsPrivacyButton shows it
 * regardless. Either way the result comes back through the callback.
 */
#include "platform/desktop/LocalConsentLibrary.h"

#include "platform/desktop/HostOverlay.h"
#include "platform/desktop/Journal.h"
#include "platform/engine/Log.h"
#include "platform/engine/Service.h"
#include "platform/services/DeviceLibrary.h"
#include "platform/services/Files.h"

namespace quillet {
namespace {

constexpr size_t kPurposes = 11;
constexpr size_t kVendors = 1000;

std::string Path() { return Service<Files>().DataFolder() + "/consent.json"; }

// Empty when there is no answer that can be read.
std::string StoredConsent() {
  try {
    const std::string text = Service<Files>().Read(Path());
    // A damaged file counts as no answer, so RunConsent can ask again instead of passing it on.
    return Json::TryParse(text) ? text : "";
  } catch (const FileError&) {
    return "";
  }
}

std::string ConsentJson(bool granted) {
  // One character for each purpose and vendor, all alike because the form asks a single question:
  // agreeing gives eleven '1's and a thousand '1's.
  const char flag = granted ? '1' : '0';
  return Json::Object({{"IABTCF_PurposeConsents", std::string(kPurposes, flag)},
                       {"IABTCF_VendorConsents", std::string(kVendors, flag)}})
      .Dump();
}

// Dismissing the form grants nothing, and leaves an earlier answer as it was.
void ShowForm(const OstrelUMPCallback& callback) {
  HostDialog form{
      "ConsentForm", "<CMP_TITLE>", "<HOST_CONSENT_TEXT>", {"<CMP_AGREE>", "<CMP_REFUSE>"}};
  Service<HostOverlay>().ShowDialog(std::move(form), [callback](int choice) {
    if (choice == HostOverlay::kDismissed)
      return callback.OnSuccess("dismissed", true, StoredConsent());
    // Index 0 is the agree button, so this depends on the order of the buttons above.
    const bool granted = choice == 0;
    Service<Journal>().Record("consent", "answer", Json::Object({{"granted", granted}}));
    Service<Files>().WriteInTurn(Path(), ConsentJson(granted),
                                 [](const std::string& failure) { Log::Error(failure); });
    // Built from the choice and not read from the file, so a failed write does not alter what the
    // caller hears.
    callback.OnSuccess("answered", true, ConsentJson(granted));
  });
}

}  // namespace

void LocalConsentLibrary::RunConsent(OstrelUMPCallback callback, int /*underAgeOfConsent*/,
                                     int debugEEA,
                                     const std::vector<std::string>& /*testDevices*/) {
  Service<Journal>().Record("consent", "run");
  // Must be set before isGDPR is called in the capture below. It holds until the next run, and so
  // affects the privacy button too.
  pretendEEA_ = debugEEA > 0;
  // The stored answer and the region are taken now, not when the task runs.
  PostToMainThread([callback, stored = StoredConsent(), applies = isGDPR()] {
    const bool asks = applies && stored.empty();
    callback.OnReady(asks);
    if (!asks) return callback.OnSuccess("no form needed", false, stored);
    callback.OnWaitingForUser();
    ShowForm(callback);
  });
}

void LocalConsentLibrary::SettingsPrivacyButton(OstrelUMPCallback callback) {
  Service<Journal>().Record("consent", "privacy_options");
  ShowForm(callback);
}

void LocalConsentLibrary::ResetConsentInformation() {
  Service<Journal>().Record("consent", "reset");
  // With no stored answer, the next RunConsent asks again where the rules apply.
  Service<Files>().Remove(Path());
}

bool LocalConsentLibrary::isGDPR() { return pretendEEA_ || Service<DeviceLibrary>().IsEU(); }

}  // namespace quillet
