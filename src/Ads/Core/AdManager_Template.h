#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "Ads/Core/Ad_Video.h"
#include "foundation/utils/Singleton.h"

namespace quillet {

class Ad_Banner;
class Ad_Video_AppOpen;
class Ad_Video_Interstitial;
class Ad_Video_Rewarded;
class AdManager;
struct AdKeysRCSettings;
struct AdModulesSettings;
struct AdSettings;
struct AdSettings_AppOpen;
struct AdSettings_Banner;
struct AdSettings_Interstitial;
struct AdSettings_Rewarded;
struct AdsRCSettings;

enum class Ads_Error_Code { NoInternet };

// The front door of the ad layer. It starts the mediation SDK and then the ad modules, owns the
// units, and passes their events on. Every static operation is safe to call at any time: without
// the facade or the unit it does nothing.
class AdManager_Template : public SingletonPersistant<AdManager_Template> {
 public:
  static constexpr char prefsPathFromResources[] = "AdSettings";

  static inline PerRun<bool> MinimizedForAd;  // a full-screen ad is up
  static inline PerRun<Signal<>> AdTimersShouldReset;
  static inline PerRun<Signal<>> OnAppUnpaused;
  static inline PerRun<AdLoadHandler> OnAdLoadAttempt;

  static AdManager* i();
  static AdManager* instance() { return i(); }
  static bool Initialized();  // the SDK has started
  static const AdKeysRCSettings& adKeys();
  static const AdsRCSettings& adsRCSettings();
  static int NEW_VERSION();

  static bool NoAds();  // the profile's flag alone
  static NoAdsSettings GetNoAds();
  static void FireTimersReset() { AdTimersShouldReset->Fire(); }
  static void SendInfoToUser(const std::string& info);
  static void SendErrortoUser(Ads_Error_Code error);

  // App-open ads. Here and below, an unknown alias is reported and gives null, and the shortcuts
  // act on the format's default unit.
  static inline PerRun<AdInfoHandler> OnAppOpenLoaded, OnAppOpenOpening, OnAppOpenClosed,
      OnAppOpenPaidEvent, OnAppOpenRecordImpression;
  static inline PerRun<AdFailedToLoadHandler> OnAppOpenFailToLoad;
  static inline PerRun<AdFailedToShowHandler> OnAppOpenFailedToShow;
  static Ad_Video_AppOpen* GetAppOpen(const std::string& alias);
  static Ad_Video_AppOpen* GetDefaultAppOpen();
  static bool IsAppOpen(const std::string& alias);
  static LoadAdResponse AppOpen_LoadAd(bool PlayAfterLoad = false);
  static bool AppOpen_isLoaded();
  static bool AppOpen_Show();
  static void OnDemandAppOpenInit();
  void SetUp_AppOpen(std::shared_ptr<AdSettings_AppOpen> record);

  // Banners.
  static inline PerRun<AdInfoHandler> OnBannerLoaded, OnBannerOpening, OnBannerCollapsed,
      OnBannerPaidEvent, OnBannerClickedEvent;
  static inline PerRun<AdFailedToLoadHandler> OnBannerFailedToLoad;
  static inline PerRun<AdHandler> OnBannerShowCalled, OnBannerHideCalled;
  static Ad_Banner* GetBanner(const std::string& alias);
  static bool IsBanner(const std::string& alias);
  static LoadAdResponse Banner_LoadAd(bool ShowAfterLoad = false);
  static bool Banner_isLoaded();
  static void Banner_Show(bool force = false);  // `force`: in the menu and while loading too
  static void Banner_Hide();
  static bool Banner_Shown();
  static float Banner_Width();
  static float GetBannerHeightInPixels(float canvasHeight);  // in the units of that canvas
  static void OnDemandBannerInit();
  void SetUp_Banner(std::shared_ptr<AdSettings_Banner> record);

  // Interstitials.
  static inline PerRun<AdInfoHandler> OnInterstitialLoaded, OnInterstitialOpening,
      OnInterstitialClosed, OnInterstitialPaidEvent, OnInterstitialClicked;
  static inline PerRun<AdFailedToLoadHandler> OnInterstitialFailedToLoad;
  static inline PerRun<AdFailedToShowHandler> OnInterstitialFailedToShow;
  static Ad_Video_Interstitial* GetInterstitial(const std::string& alias);
  static bool IsInterstitial(const std::string& alias);
  static LoadAdResponse Interstitial_LoadAd(bool PlayAfterLoad = false);
  static bool Interstitial_isLoaded();
  static bool Interstitial_Show();
  static void OnDemandInterstitialInit();
  void SetUp_Interstitials(std::shared_ptr<AdSettings_Interstitial> record);

  // Rewarded videos.
  static inline PerRun<AdInfoHandler> OnRewardedLoaded, OnRewardedOpening, OnRewardedClosed,
      OnRewardedPaidEvent, OnRewardedClicked;
  static inline PerRun<AdFailedToLoadHandler> OnRewardedFailedToLoad;
  static inline PerRun<AdFailedToShowHandler> OnRewardedFailedToShow;
  static inline PerRun<AdEarnedRewardHandler> OnRewardedUserEarnedReward;
  static inline PerRun<AdHandler> OnRewardedStartedLoading, OnRewardedStoppedLoading;
  static Ad_Video_Rewarded* GetRewarded(const std::string& alias);
  static Ad_Video_Rewarded* GetDefaultRewarded();
  static bool IsRewarded(const std::string& alias);
  static LoadAdResponse Rewarded_LoadAd(bool PlayAfterLoad = false);
  static bool Rewarded_isLoaded();
  static bool Rewarded_Show();
  static void OnDemandRewardedInit();
  void SetUp_Rewardeds(std::shared_ptr<AdSettings_Rewarded> record);

  // Header bidding.
  static constexpr bool USE_AMAZON = true;
  static inline PerRun<bool> IsAmazonSetUp;
  virtual void AmazonSetUp();

  // Calls back once the game may go on, with ads or without.
  void Initialize(std::shared_ptr<AdSettings> mySettings,
                  std::shared_ptr<AdModulesSettings> modules, Action callback);
  // Calls `deliver` a frame later, as the end of that record's load.
  void ScriptableObjectLoader(std::string name, Action deliver);

  // Any thread may queue; the queue is drained on the main thread once a frame. What an entry
  // adds runs in the same drain, and what another thread adds meanwhile waits for the next.
  void Enqueue(Routine routine);
  void Enqueue(std::function<void(std::string)> callback, std::string text);

  virtual bool No_Ads_Profile() const = 0;
  virtual void InfoToTheUser(const std::string& info) = 0;
  virtual void SendErrorToUser(Ads_Error_Code code) = 0;
  virtual void SetLoadingScreenToWait() = 0;
  virtual bool ShouldBeBanner(bool log) const = 0;

  void OnEnabled() override;
  void Update() override;
  double IdleSeconds() const override;
  void OnPause(bool paused) override;

 protected:
  virtual void MaxSdkExtraParameters() {}

 private:
  using UnitIDs = std::vector<std::string>;

  void AfterGetingID(UnitIDs ids);
  Routine OfflineInitialization(UnitIDs ids);
  void InitializeSDK(const UnitIDs& ids);
  void AfterMaxInit();
  void FinishInitialization();
  static void AssertSDKConfig();

  Routine PreloadBanner(Ref<Ad_Banner> banner);
  Routine waitForHideBanner(Ref<Ad_Banner> banner);
  void stopWaitHide() { _hideBannerCor.Stop(); }

  static inline PerRun<std::optional<AdMediation::Configuration>> maxSdkConfigForThisSession;
  static inline PerRun<bool> wasException;  // in the header-bidding set-up

  std::shared_ptr<AdSettings> adSettings;
  std::shared_ptr<AdModulesSettings> adModuleSettings;
  Action finishInitCallback;
  mutable std::recursive_mutex queueLock;  // held for the whole drain, which may queue more
  std::deque<Routine> _executionQueue;
  RoutineHandle _hideBannerCor;
};

}  // namespace quillet
