/*
 * Supplies the game's own answers to the ad template, such as the no-ads state and the banner
 * rule, and keeps the clock that spaces interstitials. There are two pairs of deadlines, ordinary
 * and hi-tier, and one flag picks the first or the later deadline of a pair. SetUp_AdsCheck fills
 * them, and later restarts go through UpdateAdDateTime.
 */
#include "Ads/AdManager.h"

#include "Ads/AdEvents.h"
#include "DovrinLocalization/Localization.h"
#include "foundation/device/Toast.h"
#include "foundation/persistence/Profile.h"
#include "game/GameFlow/LoadingScreenManager.h"

namespace quillet {

namespace {

constexpr float kLoadingScreenWait = 6;  // seconds

}  // namespace

bool AdManager::No_Ads_Profile() const {
  return Profile::instance() && Profile::instance()->NoAds();
}

int AdManager::ProgressionLevel() { return Profile::TotalLevelID(); }

void AdManager::InfoToTheUser(const std::string& info) { Toast::ShowToast(info); }

void AdManager::SendErrorToUser(Ads_Error_Code code) {
  if (code == Ads_Error_Code::NoInternet) InfoToTheUser(Localization::Translate("<NET_ERROR>"));
}

void AdManager::SetLoadingScreenToWait() {
  LoadingScreenManager::TimeToWaitForInsterstitial = kLoadingScreenWait;
  LoadingScreenManager::SetWaitInterstitial(true);
}

// The very first level has the banner too.
bool AdManager::ShouldBeBanner(bool /*log*/) const {
  if (No_Ads_Profile() || !Initialized()) return false;
  const int level = ProgressionLevel();
  const int threshold = adsRCSettings().THRLVL_BANNER;
  // A negative threshold turns the banner off. With a threshold of 5, levels 0 and 5 get the
  // banner and level 3 does not.
  return threshold >= 0 && (level >= threshold || level < 1);
}

void AdManager::SetUp_AdsCheck() {
  AdTimersShouldReset->Add(AdTimersShouldResetListener);
  UpdateAdDateTime_FirstTime(false);
}

void AdManager::UpdateAdDateTime_FirstTime(bool launchEvent) {
  const AdsRCSettings& remote = adsRCSettings();
  FirstInterstitialTime = DateTime::Now().AddSeconds(remote.TIME_WITHOUT_AD_FIRST);
  FirstInterstitialTime_HiTier = DateTime::Now().AddSeconds(remote.TIME_WITHOUT_AD_HITIER_FIRST);
  UpdateAdDateTime(launchEvent);
}

void AdManager::UpdateAdDateTime(bool launchEvent) {
  const AdsRCSettings& remote = adsRCSettings();
  // Any restart ends the first-ad period, so Deadline reads the later pair from here on.
  _IsFirstInterstitial = false;
  InterstitialTime = DateTime::Now().AddSeconds(remote.TIME_WITHOUT_AD);
  InterstitialTime_HiTier = DateTime::Now().AddSeconds(remote.TIME_WITHOUT_AD_HITIER);
  if (launchEvent) FireTimeReset();
}

void AdManager::SetIsFirstInterstitial(bool first) {
  if (first == IsFirstInterstitial()) return;
  // The flag is set after the deadlines, because UpdateAdDateTime clears it. The event comes last,
  // so that it reports FirstTime as true.
  if (first) UpdateAdDateTime_FirstTime(false);
  _IsFirstInterstitial = first;
  if (first) FireTimeReset();
}

DateTime AdManager::Deadline(bool hiTier) {
  if (IsFirstInterstitial()) return hiTier ? *FirstInterstitialTime_HiTier : *FirstInterstitialTime;
  return hiTier ? *InterstitialTime_HiTier : *InterstitialTime;
}

void AdManager::FireTimeReset() {
  GEvent_Ads_AdOnIntCheck_TimeReset{
      .Times = {FirstInterstitialTime->ToBinary(), InterstitialTime->ToBinary(),
                FirstInterstitialTime_HiTier->ToBinary(), InterstitialTime_HiTier->ToBinary()},
      .FirstTime = IsFirstInterstitial()}
      .FireEvent();
}

}  // namespace quillet
