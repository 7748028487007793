/*
 * Runs the consent platform for the remote rules that are left to it, one run after another, until
 * a run applies or the rules are used up. PassCMPControlToGoogle gathers the rule types, RunRules
 * chains the runs by wrapping the callback, and GoogleCMPBehaviour makes a single run and turns
 * its outcome into a PlatformVerdict. The caller's callback gets the verdict of the last run made,
 * with wasPopUp gathered over all of them.
 */
#include "services/consent/PlatformRules.h"

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/ServiceEvents.h"
#include "foundation/trace/Trace.h"
#include "services/consent/CMP_RCData.h"
#include "services/consent/GoogleCMP.h"

namespace quillet::OstrelCMP {
namespace {

using Callback = std::function<void(const PlatformVerdict&)>;

void ReportWebviewVersion() {
  const std::string text =
      fmt::format("CMP: Webview Major Version is: {}", GoogleCMP::GetMajorWebviewVersion());
  Trace::Report(text);
  Trace::RegisterCrashlyticsCustomKey("webview_version", text);
}

// The verdict applies exactly when the platform reports GDPR; the consent data goes along either
// way.
PlatformVerdict ReadSuccess(bool wasPopUp, const OstrelUMPData& data) {
  const auto text = [](bool value) { return value ? "True" : "False"; };
  Trace::Log(data.ToString());
  const bool gdpr = GoogleCMP::IsGDPR();
  Trace::RegisterCrashlyticsCustomKey("cmp_is_GDPR", text(gdpr));
  Trace::RegisterCrashlyticsCustomKey("cmp_is_CCPA", "false");
  Trace::RegisterCrashlyticsCustomKey("cmp_ump_status", "Success");
  Trace::RegisterCrashlyticsCustomKey("cmp_status", "UMP");
  Trace::RegisterCrashlyticsCustomKey("can_show_personalized_ads",
                                      text(data.CanShowPersonalizedAds_Google()));
  // The event holds only a pointer to the caller's data, so a listener that needs it later must
  // copy it.
  if (gdpr && wasPopUp) GEvent_UMP_RuleUpdated{.UMPData = &data}.FireEvent();
  return {.applied = gdpr, .wasPopUp = wasPopUp, .data = data};
}

// One run of the platform.
void GoogleCMPBehaviour(Callback callback, const OstrelInitParameters& parameters,
                        bool runForSettings) {
  ReportWebviewVersion();
  // The copies of this lambda in the callbacks below share one flag through the pointer, so a run
  // reports its finish once. The first text wins: after "UMP popup", a later success or failure
  // adds no second report.
  const auto reportFinished = [parameters,
                               reported = std::make_shared<bool>()](const std::string& text) {
    if (std::exchange(*reported, true)) return;
    parameters.FireOstrelCallback(OstrelInitStatus::Plugin_Finished, {}, text);
  };
  const auto succeeded = [=](const std::string&, bool wasPopUp, const OstrelUMPData& data) {
    // Reported before the callback, because the callback may start the next run, whose reports
    // must come after this one.
    reportFinished("");
    callback(ReadSuccess(wasPopUp, data));
  };
  const auto failed = [=](int, const std::string& text) {
    reportFinished(text);
    Trace::RegisterCrashlyticsCustomKey("cmp_ump_status", text);
    // `applied` stays false, so a failed run lets RunRules go on to the next rule.
    callback({.error = text});
  };
  // The settings path passes no pop-up callbacks, so it never reports Waiting_For_User.
  if (runForSettings) return GoogleCMP::SettingsPrivacyButtonClicked(succeeded, failed);
  GoogleCMP::RunCMPConsent(
      succeeded, failed,
      [=](bool wasPopUp) { reportFinished(wasPopUp ? "UMP popup" : "UMP no popup"); },
      [=] { parameters.FireOstrelCallback(OstrelInitStatus::Waiting_For_User); });
}

// A rule adds only its type to a run.
void RunRules(std::vector<int> types, bool wasPopUp, Callback callback,
              const OstrelInitParameters& parameters, bool runForSettings) {
  // `types` must not be empty, as front() is read here; PassCMPControlToGoogle sees to that.
  const auto next = [=](PlatformVerdict verdict) {
    // Carries earlier pop-ups along: if the first of two runs showed one and did not apply, the
    // second verdict has wasPopUp set even without its own.
    verdict.wasPopUp |= wasPopUp;
    verdict.isEU = verdict.applied && types.front() == CMP_Rule::kGdprType;
    if (verdict.applied || types.size() == 1) return callback(verdict);
    // Passes on the rest of the list, so the chain ends at the latest with its last type. An error
    // of this run is not carried over.
    RunRules({types.begin() + 1, types.end()}, verdict.wasPopUp, callback, parameters,
             runForSettings);
  };
  GoogleCMPBehaviour(next, parameters, runForSettings);
}

}  // namespace

void PassCMPControlToGoogle(Callback callback, const OstrelInitParameters& parameters,
                            bool runForSettings) {
  std::vector<int> types;
  for (const CMP_Rule& rule : RemoteConfigManager::CMP_RCSettings().rules) {
    if (rule.HandledByGoogleCMP()) types.push_back(rule.googleCMPType);
  }
  // With no rule for the platform, the callback is called at once, inside this call, with a
  // verdict that does not apply.
  if (types.empty()) return callback({});
  RunRules(std::move(types), false, std::move(callback), parameters, runForSettings);
}

}  // namespace quillet::OstrelCMP
