#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Corvel/OstrelInitializer.h"
#include "foundation/time/RegionData.h"
#include "platform/engine/PerRun.h"
#include "services/consent/CMP_Response.h"
#include "services/consent/CMP_UniversalResponse.h"
#include "services/consent/OstrelUMPData.h"

namespace quillet::OstrelCMP {

struct FilteredRule;
struct PlatformVerdict;

// Settles the player's privacy consent once a run, before the ads start. The consent platform has
// the first word if a rule is its own; otherwise the classic rules decide, with the game's popup if
// an answer is missing. Whatever goes wrong, there is an outcome and the module becomes ready.
class OstrelCMPManager {
 public:
  static constexpr char CMP_POPUP_NAME[] = "CMPPopUp";

  // The rules whose popups were answered during this run's start-up.
  static inline PerRun<std::vector<std::string>> CMP_Popups_Opened;

  static void InitializeCMP(const OstrelInitParameters& parameters);
  // Has the start-up take over the answer of a profile from before the rules.
  static void AdaptFromOld();

  // Null until there is one.
  static const CMP_UniversalResponse* UniversalResponse() {
    return *universalResponse ? &**universalResponse : nullptr;
  }
  static const OstrelUMPData* UmpConsentData() { return *_consentData ? &**_consentData : nullptr; }
  static bool HandledByGoogleCMP() { return UmpConsentData() != nullptr; }
  static CMP_Response CurrentResponse();  // empty when none is set
  static bool IsCurrentResponseSet();
  static bool IsEUUser();
  static bool IsCCPAUser();

  // The privacy entry of the settings. The callback gets the new answer, or an empty one when
  // nothing was asked or the platform did the asking.
  static bool IsOnDemandPopUpAvalaible();
  static void OnDemandRuleUpdate(std::function<void(const CMP_Response&)> callback);

  static const std::string& CMP_GDPR_ALIAS();
  static const std::string& CMP_CCPA_ALIAS();
  static const std::string& CMP_CALIFORNIA_REGIONCODE();
  static bool IsGoogleCMPActiveInRules();
  static std::string RegionIsoCode();  // empty when unknown
  static RegionData::RegionDataType RegionDataType();
  static bool IsEUUserDevice();

 private:
  static void AdaptResponseNow();
  static Routine ClassicCMPInit(Action callback, OstrelInitParameters parameters);
  static Routine CheckForPopUpOrFinish(OstrelInitParameters parameters, CMP_Response& outcome);
  static Routine OfflineGDPRException();
  static Routine ShowPopUpRoutine(FilteredRule rule, std::optional<CMP_Response>& answer);
  static void ApplyRule(const CMP_Response& response);
  static void AnnounceAnswer(const CMP_Response& response);
  static void Publish(CMP_UniversalResponse outcome, bool byPlatform);
  static void ApplyPlatformVerdict(const PlatformVerdict& verdict);
  static void AddGDPRfromUMPIntoClassic(const OstrelUMPData& data);
  static Routine AskAgain(std::function<void(const CMP_Response&)> callback);
  static void ApplyRefusal(CMP_Rule rule, const CMP_Response& response);
  static void TellBiddingOfRefusal();

  static inline PerRun<std::optional<CMP_UniversalResponse>> universalResponse;
  static inline PerRun<std::optional<OstrelUMPData>> _consentData;
  static inline PerRun<std::vector<std::string>> RulesApplied;  // whose answers chose actions
  static inline PerRun<std::optional<int>> adaptedGDPRResponse;
};

struct CMPInitializer : Module<CMPInitializer> {
  static constexpr auto Name = "CMP";
  CMPInitializer()
      : Module({.ScriptingSymbol = "OST_CMP",
                .isRequiredOstrel = true,
                .Initialization = InitType::Initialize_SDK,
                .version = "1.3.2",
                .Dependencies = {"PopUps", kDataLoadModule, "TimeSystem", "Remote Config",
                                 "Device Utils", "Ostrel Splash"}}) {}
  void Initialize(const OstrelInitParameters& parameters) override {
    OstrelCMPManager::InitializeCMP(parameters);
  }
};

}  // namespace quillet::OstrelCMP
