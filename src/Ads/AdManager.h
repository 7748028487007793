/*
 * Declares the manager that turns scene changes into ad decisions. The static AdCheck methods
 * build a key from two scenes and pass it to the instance, which runs named steps in order until
 * one fails. The scenes, the deadlines and the first-interstitial flag are static, so static
 * callers and the instance share them. The start-up ad has its own path, and ends by setting that
 * flag, which starts the first waiting time.
 */
#pragma once

#include <map>
#include <vector>

#include "Ads/AdCheck.h"
#include "Ads/AdsRCSettings.h"
#include "Ads/Core/AdManager_Template.h"
#include "platform/engine/DateTime.h"

namespace quillet {

// The game's ad rules: when an interstitial comes between two scenes, who gets the banner, and
// the ad at start-up.
class AdManager : public AdManager_Template {
 public:
  using Steps = CheckStepParameters;
  using Confirmation = std::function<void(Action show)>;

  // The check asks GetInterstitial for its units by these three aliases; the two after them name
  // the units of the start-up ad.
  static constexpr char STATIC_INTERSTITIAL_adsCheck[] = "StaticInterstitial";
  static constexpr char VIDEO_INTERSTITIAL_adsCheck[] = "Video";
  static constexpr char HITIER_INTERSTITIAL_adsCheck[] = "InterstitialHiTier";
  static constexpr char INIT_INTERSTITIAL_UNIT_ID[] = "InitialInterstitial";
  static constexpr char INIT_APPOPEN_UNIT_ID[] = "InitialAppOpen";

  // The words for scenes. A transition is "<from>_<to>".
  static constexpr char ADCHECK_GAMEPLAY[] = "GAMEPLAY";
  static constexpr char ADCHECK_PAUSE[] = "PAUSE";
  static constexpr char ADCHECK_SETTINGS[] = "SETTINGS";
  static constexpr char ADCHECK_HIDDEN[] = "HIDDEN";
  static constexpr char ADCHECK_SPLASH[] = "SPLASH";
  static constexpr char ADCHECK_BG_SELECTOR[] = "BACKGROUNDS";
  static constexpr char ADCHECK_HINT[] = "HINT";
  static constexpr char ADCHECK_HOME[] = "HOME";
  static constexpr char ADCHECK_CALENDAR[] = "CALENDAR";
  static constexpr char ADCHECK_STATISTICS[] = "STATISTICS";
  static constexpr char ADCHECK_SENDGAME[] = "SENDGAME";
  static constexpr char ADCHECK_TOURNAMENTS[] = "TOURNAMENTS";
  static constexpr char ADCHECK_CAMINO[] = "CAMINO";
  static constexpr char ADCHECK_QUESTS[] = "QUESTS";
  static constexpr char ADCHECK_BADGES[] = "BADGES";
  static constexpr char ADCHECK_BET[] = "BET";
  static constexpr char ADCHECK_WIN[] = "WIN";
  static constexpr char ADCHECK_ALL_SUFFIX[] = "ALL";  // any scene, in the remote table

  // Passes through the gates and loads an ad, but does not show it: 1 + 2 + 4 + 8 + 64 = 79.
  // HiTierRespectPoint is left out, so a loaded hi-tier ad is not held to the levels in the table.
  static constexpr Steps DontShowAdCheck =
      Steps::Point | Steps::NoAds | Steps::Load | Steps::Time | Steps::HiTier;
  // Adds Show (32) to the steps above, which gives 111.
  static constexpr Steps DefaultAdCheck = DontShowAdCheck | Steps::Show;

  // Both scenes begin as SPLASH, so a first change to HOME is checked as "SPLASH_HOME".
  static inline PerRun<std::string> LAST_SCENE{ADCHECK_SPLASH};
  static inline PerRun<std::string> CURRENT_SCENE{ADCHECK_SPLASH};

  // The check: AdManagerCheck.cpp. These three record the change of scene, ad or no ad.
  static CheckResults AdCheck_SetScene(std::string newScene, Steps Checks = DefaultAdCheck);
  static CheckResults AdCheck_SetScene(std::string newScene, bool showAfterLoad);
  static CheckResults AdCheck_SetToLastScene(Steps Checks = DefaultAdCheck);
  // Tries the step from the current scene to newScene without recording it, so a later check still
  // starts from the same scenes.
  static CheckResults AdCheck_PreCheck(std::string newScene, Steps Checks = DontShowAdCheck);
  // Repeats the check for the recorded pair of scenes, and can show an ad by default.
  static CheckResults AdCheck_ReCheck(Steps Checks = DefaultAdCheck);
  static CheckResults AdCheck_CustomCheck(std::string lastScene, std::string newScene,
                                          Steps Checks);
  // Changes only the scene before, which the next AdCheck_ReCheck or AdCheck_SetToLastScene reads.
  static void AdCheck_ForceLastScene(std::string scene) { LAST_SCENE = std::move(scene); }

  static bool IsInterstitialCheckKey(const std::string& key);
  static bool IsInterstitialCheckKey_All(const std::string& key);  // or a wildcard form of it
  static bool IsInterstitialCheckAnyKey();
  static AdsRCSettings::Levels GetInterstitialCheckMin(const std::string& key);
  static int ProgressionLevel();
  static std::string CheckTimeToString(CheckTimeResult result);

  // The time without ads, on the device's clock.
  void SetUp_AdsCheck();
  // Restarts the later deadlines and ends the first-ad period; launchEvent decides whether the
  // time-reset event is fired.
  static void UpdateAdDateTime(bool launchEvent);
  static void UpdateAdDateTime_FirstTime(bool launchEvent);
  static bool IsFirstInterstitial() { return _IsFirstInterstitial; }
  static void SetIsFirstInterstitial(bool first);

  // The start-up ad: AdManagerInitialAd.cpp.
  static bool ShowInitDynamicAd();
  virtual void InitializeDynamicAd(Action FinalizeInitialization);
  virtual bool HasInitialDynamicAd();
  // Answers whether an ad is due. `After` runs at its end, or at once when none is.
  virtual bool ShowInitialDynamicAd(Action After = nullptr, Confirmation LoadedAction = nullptr);

  bool No_Ads_Profile() const override;
  void InfoToTheUser(const std::string& info) override;
  void SendErrorToUser(Ads_Error_Code code) override;
  void SetLoadingScreenToWait() override;
  bool ShouldBeBanner(bool log) const override;

 protected:
  using CheckDelegate = void (AdManager::*)(CheckResultsInternal&);

  // Names are looked up in AdCheckDic, so a name added here needs an entry there, or RunStep
  // reports it and skips it.
  virtual std::vector<std::string> AdCheckOrder() const;
  virtual const std::map<std::string, CheckDelegate>& AdCheckDic() const;
  // Takes its own copy of the check, which the steps then fill in by reference.
  virtual CheckResults adCheck(CheckResultsInternal check);
  virtual void adCheck_HiTier(CheckResultsInternal& check);
  virtual void adCheck_Point(CheckResultsInternal& check);
  virtual void adCheck_NoAds(CheckResultsInternal& check);
  virtual void adCheck_Time(CheckResultsInternal& check);
  virtual void adCheck_LoadShow(CheckResultsInternal& check);

  // Takes its arguments by value, since the routine lives on after the call that starts it.
  virtual Routine WaitForDynamicAd(float timeout, Action After, Confirmation LoadedAction);

 private:
  bool RunStep(const std::string& name, CheckResultsInternal& check);
  CheckTimeResult LaunchInterstitial(CheckPointResult videoType, const std::string& key,
                                     bool ShowAfterLoad);
  static DateTime Deadline(bool hiTier);
  static void AdTimersShouldResetListener() { UpdateAdDateTime(true); }
  static void FireTimeReset();
  void FinishInitialDynamicAd(Ad_Video* unit, const Action& After);

  // While this is true, Deadline uses the two First deadlines; otherwise it uses the other two.
  static inline PerRun<bool> _IsFirstInterstitial;
  static inline PerRun<DateTime> FirstInterstitialTime;
  static inline PerRun<DateTime> InterstitialTime;
  static inline PerRun<DateTime> FirstInterstitialTime_HiTier;
  static inline PerRun<DateTime> InterstitialTime_HiTier;
};

}  // namespace quillet
