/*
 * Brings up the ad SDK and its modules and offers the state that the rest of the ads code asks
 * for. Initialize collects the unit ids, AfterGetingID prepares consent and the module context,
 * and InitializeSDK runs at once or, when offline, after the network has returned. The SDK's
 * answer is stored before the modules start, and FinishInitialization then logs it and releases
 * the start-up callback. Work from elsewhere enters through Enqueue and is started by Update.
 */
#include "Ads/Core/AdManager_Template.h"

#include "Ads/AdManager.h"
#include "Ads/AdsInternalAnalytics.h"
#include "Ads/Core/AdModulesManager.h"
#include "Ads/Modules/AmazonExtras/AdSettings_AmazonExtras.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/device/DeviceContext.h"
#include "foundation/trace/Trace.h"
#include "game/GameFlow/GameFlowSettings.h"
#include "platform/engine/Log.h"
#include "platform/engine/Service.h"
#include "platform/services/HeaderBidding.h"
#include "services/consent/CMP_Actions.h"
#include "services/consent/OstrelCMPManager.h"

namespace quillet {

namespace {

constexpr int kOnlineChecks = 3;  // a second apart, before a network that has come back is trusted

// Wraps a plain callback as a Routine so that both forms of Enqueue share one queue. The arguments
// are taken by value and so live as long as the routine does.
Routine ActionWrapper(std::function<void(std::string)> callback, std::string text) {
  callback(std::move(text));
  co_return;
}

}  // namespace

// The cast is unchecked, so the singleton must really be an AdManager. Without an instance the
// result is null, which NoAds and the two senders below test for.
AdManager* AdManager_Template::i() { return static_cast<AdManager*>(SingletonPersistant::i()); }

bool AdManager_Template::Initialized() {
  const auto& config = *maxSdkConfigForThisSession;
  // False both before the SDK has answered and after it has answered with a failure.
  return config && config->IsSuccessfullyInitialized;
}

const AdKeysRCSettings& AdManager_Template::adKeys() {
  return RemoteConfigManager::AdKeySettings();
}
const AdsRCSettings& AdManager_Template::adsRCSettings() { return RemoteConfigManager::Ads(); }
int AdManager_Template::NEW_VERSION() { return RemoteConfigManager::NEW_VERSION(); }

bool AdManager_Template::NoAds() { return i() && i()->No_Ads_Profile(); }

NoAdsSettings AdManager_Template::GetNoAds() {
  return {.ProfileNoAds = NoAds(),
          .BlockedByVersion = GameFlowSettings::VersionCode() == NEW_VERSION(),
          .BlockedByCMP = OstrelCMP::Actions::CMP_Action_NoAds::NoAds};
}

void AdManager_Template::SendInfoToUser(const std::string& info) {
  if (i()) i()->InfoToTheUser(info);
}

void AdManager_Template::SendErrortoUser(Ads_Error_Code error) {
  if (i()) i()->SendErrorToUser(error);
}

void AdManager_Template::Initialize(std::shared_ptr<AdSettings> mySettings,
                                    std::shared_ptr<AdModulesSettings> modules, Action callback) {
  AdsInternalAnalytics::InitializeInternalAnalytics();
  // Settings that are already in place win over the ones passed in.
  if (!adSettings) adSettings = std::move(mySettings);
  if (!adModuleSettings) adModuleSettings = std::move(modules);
  if (!adSettings || !adModuleSettings) {
    Trace::LogError(adSettings ? "Ads: AdManager Cannot Initialize, It has No Module Settings!"
                               : "Ads: AdManager Cannot Initialize, It has No Settings!");
    // The callback runs on this path too, so whoever waits for the ads is not left hanging by
    // missing settings.
    return CallOnce(callback);
  }
  finishInitCallback = std::move(callback);
  AdModulesManager::CollectAdUnitIDs(*adModuleSettings, *i(),
                                     [this](UnitIDs ids) { AfterGetingID(std::move(ids)); });
}

void AdManager_Template::AfterGetingID(UnitIDs ids) {
  // Comes before the split below, so the consent check has been made by the time either path
  // starts the SDK.
  OstrelCMP::Actions::CMP_Action_MaxCCPAConsent::CheckMetaLDU();
  const bool offline = !DeviceContext::HasInternet();
  AdModulesManager::CreateContext(*adModuleSettings, offline);
  if (!offline) return InitializeSDK(ids);
  StartRoutine(OfflineInitialization(std::move(ids)));
}

Routine AdManager_Template::OfflineInitialization(UnitIDs ids) {
  // Start-up is released first, since the network may stay away for the whole run; the SDK then
  // follows in the background.
  CallOnce(finishInitCallback);
  for (int check = 0; check < kOnlineChecks; ++check) {
    // Waits anew before each pause, so a drop only holds up the count and does not restart it.
    // With a steady network the SDK starts about three seconds after the connection returns.
    co_await Until(DeviceContext::HasInternet);
    co_await Seconds(1);
  }
  InitializeSDK(ids);
}

void AdManager_Template::InitializeSDK(const UnitIDs& ids) {
  AdMediation& sdk = Service<AdMediation>();
  sdk.SetCreativeDebuggerEnabled(false);
  // Set before Initialize, so that the SDK starts with these parameters already in place.
  MaxSdkExtraParameters();
  sdk.Initialize(ids, [self = Ref(this)](AdMediation::Configuration config) {
    // Stored first, because Initialized and AssertSDKConfig read it during the steps that follow.
    maxSdkConfigForThisSession = std::move(config);
    self->AfterMaxInit();
  });
}

// Runs whether or not the SDK came up, so the modules get their turn and the start-up callback is
// still reached after a failure.
void AdManager_Template::AfterMaxInit() {
  StartTask(*this, AdModulesManager::InitializeModules(i(), [this] { FinishInitialization(); }));
}

void AdManager_Template::FinishInitialization() {
  AssertSDKConfig();
  CallOnce(finishInitCallback);
}

void AdManager_Template::AssertSDKConfig() {
  const auto& config = *maxSdkConfigForThisSession;
  // Covers a missing configuration as well as a failed one, so the log below can dereference it.
  // This only reports and stops nothing.
  if (!Initialized()) {
    return Trace::LogWarningFormat(
        "{}\nMax failed to init on their end, user without ads",
        config ? "Ads: Max SDK config recieved, but failed!" : "Ads: Max SDK config not recieved");
  }
  Trace::LogWarningFormat(
      "Ads: Verbose log for Max SDK Config \nMaxsdk-CountryCode: {}\nMaxsdk-IsTestMode: {}",
      config->CountryCode, config->IsTestModeEnabled ? "True" : "False");
}

void AdManager_Template::ScriptableObjectLoader(std::string name, Action deliver) {
  // Delivers one frame later, with copies of both arguments because the caller has returned by
  // then. An exception is logged under the given name and goes no further.
  StartRoutine(After(NextFrame(), [name, deliver] {
    try {
      deliver();
    } catch (const std::exception& error) {
      Trace::LogErrorFormat(
          "AdModuleManager Failed To load from {} has Failed to Initialize: {}\n{}", name,
          error.what(), Log::StackText());
    }
  }));
}

void AdManager_Template::AmazonSetUp() {
  // Set up once per manager; after an exception it is not tried again.
  if (IsAmazonSetUp || wasException) return;
  try {
    HeaderBidding& sdk = Service<HeaderBidding>();
    sdk.Initialize(AdSettings_AmazonExtras::Required().AmazonAppID_Android);
    sdk.UseGeoLocation(false);
    using Consent = OstrelCMP::OstrelCMPManager;
    // Consent is passed on only for EU users who have answered. For others the SDK is told
    // nothing, rather than being given a refusal.
    if (Consent::IsEUUser() && Consent::IsCurrentResponseSet()) {
      sdk.SetExplicitConsent(Consent::CurrentResponse().response == CMP_Response::kConsent);
    }
    sdk.UseMediationAsAdServer();
    // Comes last, so an exception in any step above leaves the flag unset.
    IsAmazonSetUp = true;
  } catch (const std::exception& error) {
    wasException = true;
    Trace::LogErrorFormat("Ads: Amazon: APS failed to Init: {}", error.what());
  }
}

void AdManager_Template::Enqueue(std::function<void(std::string)> callback, std::string text) {
  Enqueue(ActionWrapper(std::move(callback), std::move(text)));
}

void AdManager_Template::Enqueue(Routine routine) {
  const std::lock_guard lock(queueLock);
  _executionQueue.push_back(std::move(routine));
  // An idle manager reports through IdleSeconds that it needs no updates, so new work has to wake
  // the main thread.
  WakeMainThread();
}

void AdManager_Template::Update() {
  const std::lock_guard lock(queueLock);
  // Empties the queue in one update, starting the routines in the order in which they were queued.
  while (!_executionQueue.empty()) {
    Routine first = std::move(_executionQueue.front());
    _executionQueue.pop_front();
    StartRoutine(std::move(first));
  }
}

double AdManager_Template::IdleSeconds() const {
  const std::lock_guard lock(queueLock);
  // Zero asks for an update while work is waiting.
  return _executionQueue.empty() ? Time::kForever : 0;
}

void AdManager_Template::OnPause(bool paused) {
  // Only the return is passed on; among its listeners is the one that cancels a pending stay event
  // in AdsInternalAnalytics.
  if (!paused) OnAppUnpaused->Fire();
}

}  // namespace quillet
