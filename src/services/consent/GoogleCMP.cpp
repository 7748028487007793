/*
 * Wraps the consent library's calls. Its answers pass through a proxy that moves them to the main
 * thread and turns the JSON text into OstrelUMPData before the game's callbacks see them.
 * RunCMPConsent also traces each step and turns an exception into an error callback.
 */
#include "services/consent/GoogleCMP.h"

#include "foundation/device/OstrelDeviceUtils.h"
#include "foundation/trace/Trace.h"
#include "platform/engine/Service.h"
#include "platform/services/ConsentLibrary.h"

namespace quillet {
namespace {

constexpr int kCallFailed = -2;

template <class Function>
auto OnMainThread(Function function) {
  // Arguments are taken and captured by value, because the function may run after the library's
  // own call has returned.
  return [function](auto... arguments) {
    OstrelDeviceUtils::EnsureMainThread([=] { function(arguments...); });
  };
}

// Consent that cannot be read is no consent.
OstrelUMPCallback Proxy(GoogleCMP::OnSuccess onSuccess, GoogleCMP::OnError onError) {
  const auto read = [onSuccess](const std::string& log, bool wasPopUp, const std::string& json) {
    OstrelUMPData data;
    // Text that does not parse is read as an empty document, and success is still reported.
    FromJson(Json::TryParse(json).value_or(Json()), data);
    onSuccess(log, wasPopUp, data);
  };
  // The last two callbacks do nothing by default; RunCMPConsent replaces them, the settings call
  // does not.
  return {.OnError = OnMainThread(onError),
          .OnSuccess = OnMainThread(read),
          .OnReady = [](bool) {},
          .OnWaitingForUser = [] {}};
}

}  // namespace

void GoogleCMP::RunCMPConsent(OnSuccess onSuccess, OnError onError, OnReady onReady,
                              Action onWaiting, int underAgeOfConsent) {
  Trace::Report("Running Android UMP");
  OstrelUMPCallback proxy = Proxy(
      [onSuccess](const std::string& log, bool wasPopUp, const OstrelUMPData& data) {
        Trace::Report("UMP is RunConsent Call result: " + log);
        onSuccess(log, wasPopUp, data);
      },
      [onError](int code, const std::string& text) {
        Trace::Report(fmt::format("UMP is RunConsent Call error {}: {}", code, text));
        onError(code, text);
      });
  proxy.OnReady = OnMainThread(onReady);
  proxy.OnWaitingForUser = OnMainThread([onWaiting] {
    Trace::Report("UMP is Showing UMP PopUp now..");
    onWaiting();
  });

  // A debug value of 0 or more overrides the caller's; at -1 the caller's stands.
  if (*DebugUnderAgeOfConsent >= 0) underAgeOfConsent = DebugUnderAgeOfConsent;
  Trace::Report("Calling Android's UMP");
  try {
    Service<ConsentLibrary>().RunConsent(proxy, underAgeOfConsent, DebugEEA, /*testDevices=*/{});
  } catch (const std::exception& error) {
    // A throw takes the same route as a library error, so it is traced and reaches the caller on
    // the main thread, with code -2.
    proxy.OnError(kCallFailed, std::string("try catch failed: ") + error.what());
  }
}

void GoogleCMP::SettingsPrivacyButtonClicked(OnSuccess onSuccess, OnError onError) {
  Service<ConsentLibrary>().SettingsPrivacyButton(Proxy(onSuccess, onError));
}

bool GoogleCMP::IsGDPR() { return Service<ConsentLibrary>().isGDPR(); }

bool GoogleCMP::IsPrivacySettingsButtonRequired() {
  return Service<ConsentLibrary>().IsPrivacySettingsButtonEnabled();
}

int GoogleCMP::GetMajorWebviewVersion() {
  try {
    return Service<ConsentLibrary>().getWebViewMajorVersion();
  } catch (const std::exception& error) {
    Trace::LogErrorFormat("Error while extracting WebView Version: {}", error.what());
    return -1;
  }
}

void GoogleCMP::Debug_ResetConsent() { Service<ConsentLibrary>().ResetConsentInformation(); }

}  // namespace quillet
