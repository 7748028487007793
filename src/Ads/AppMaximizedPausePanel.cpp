/*
 * Shows an ad when the player comes back to a level in play. OnFocus spots the return,
 * LaunchMaximizedAppAd checks whether an ad is due and whether waiting for one is worthwhile, and
 * LoadAndShow runs the wait behind the spinner. Unit picks the app-open ad or the interstitial of
 * the last check, and the loading and showing helpers all go through it. An attempt that gets as
 * far as the check reports its outcome through FireEvent.
 */
#include "Ads/AppMaximizedPausePanel.h"

#include <cmath>

#include "Ads/AdEvents.h"
#include "Ads/AdManager.h"
#include "Ads/AppMaximizedRC.h"
#include "Ads/Modules/AppOpenAds/Ad_Video_AppOpen.h"
#include "Ads/Modules/Interstitial/Ad_Video_Interstitial.h"
#include "game/GameFlow/LoadingScreenManager.h"

namespace quillet {

namespace {

constexpr auto CheckParams =
    CheckStepParameters::Point | CheckStepParameters::NoAds | CheckStepParameters::Time;
constexpr float kSpinDegreesPerSecond = 50;

}  // namespace

// Leaving restarts the time without ads, so only a long absence passes the check.
void AppMaximizedPausePanel::OnFocus(bool focused) {
  if (!Remote().IsAppMaximizedAdActive() || !IsLevelInPlay()) return;
  // Remembers the loss of focus until the next call, so a gain of focus that no recorded loss came
  // before launches nothing.
  const bool wasAway = std::exchange(canAppOpenPause, !focused);
  if (!focused) return AdManager::FireTimersReset();
  if (wasAway) LaunchMaximizedAppAd();
}

void AppMaximizedPausePanel::LaunchMaximizedAppAd() {
  // One attempt at a time: a second return during the wait must not start another routine on the
  // same panel and banner.
  if (LoadCor) return;
  const CheckResults check = AdManager::AdCheck_CustomCheck(
      AdManager::ADCHECK_PAUSE, AdManager::ADCHECK_GAMEPLAY, CheckParams);
  if (!check.Check) return FireEvent(false);
  // An interstitial that is already loaded is kept, since swapping it for the check's choice could
  // throw away a ready ad.
  if (!intInstance || !intInstance->isLoaded()) intInstance = check.VideoInstance;

  // After one fruitless wait in this run, the setting can forbid further waits. An ad then shows
  // only if it is ready; otherwise one is requested for a later return and this attempt is
  // reported as not shown.
  const bool ShouldWaitToLoad = !failedOnce || !Remote().IfFailOnceOnlyShowWhenLoaded();
  if (ShouldWaitToLoad || isLoaded()) {
    LoadCor = StartRoutine(LoadAndShow());
  } else {
    LoadAd();
    FireEvent(false);
  }
}

Routine AppMaximizedPausePanel::LoadAndShow() {
  const float shortest = Remote().appMaximizedMinLoadTime;
  const float longest = Remote().appMaximizedMaxLoadTime;
  if (shortest > 0) {
    PausePanel->SetActive(true);
    spinCor = StartRoutine(Spin());
  }
  HideBanner();
  LoadAd();

  float waited = 0;
  do {
    co_await NextFrame();
    waited += Time::Delta();
  } while (waited < shortest || (waited < longest && !isLoaded()));
  // Reaching the longest wait counts as a failure, so the shortest must stay below it for an ad to
  // show. With 1 and 4 seconds, an ad loaded after 0.3 is held until 1, one loaded after 2.5 shows
  // then, and at 4 the wait is given up.
  const bool shown = waited < longest && LaunchAd();
  if (!shown) failedOnce = true;
  FireEvent(shown);
  while (shown && LoadingScreenManager::WaitInterstitial()) co_await NextFrame();

  RestoreBanner();
  spinCor.Stop();
  PausePanel->SetActive(false);
  StartRoutine(After(NextFrame(), [this] { KeepLoaded(); }));
}

Routine AppMaximizedPausePanel::Spin() {
  while (true) {
    // Scaled by the frame time, so a full turn takes 7.2 seconds at any frame rate.
    const float turned = iconLoading->Rotation() + kSpinDegreesPerSecond * Time::Delta();
    iconLoading->SetRotation(std::fmod(turned, 360.f));
    co_await NextFrame();
  }
}

// May be null, for instance before a check has chosen an interstitial, so callers test it first.
Ad_Video* AppMaximizedPausePanel::Unit() const {
  return Remote().IsAppMaximizedAppOpen() ? AdManager::GetDefaultAppOpen() : intInstance.Get();
}

void AppMaximizedPausePanel::LoadAd() {
  if (Unit()) Unit()->LoadAd();
}

void AppMaximizedPausePanel::KeepLoaded() {
  if (Remote().KeepAnAdAlwaysLoaded()) LoadAd();
}

bool AppMaximizedPausePanel::LaunchAd() {
  if (!isLoaded() || !Unit()->Show()) return false;
  // Raised only once Show has accepted, because LoadAndShow keeps the panel up for as long as this
  // flag stays set.
  LoadingScreenManager::SetWaitInterstitial(true);
  return true;
}

void AppMaximizedPausePanel::FireEvent(bool shown) {
  GEvent_Ads_AppMaximizedAd{.Key = KEY, .Shown = shown}.FireEvent(std::string("AppMaximizedAd: ") +
                                                                  (shown ? "ok" : "not shown"));
}

}  // namespace quillet
