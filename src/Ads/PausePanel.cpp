/*
 * Puts a pause screen over the level when the app regains focus, and tries to show an ad as the
 * player leaves it. Losing focus only resets the ad timers; regaining it runs the ad check, starts
 * a load and opens the panel. Closing starts a routine that checks again, gives the ad a short
 * time to load and waits until it is over. Only then are listeners told, the banner restored and
 * the panel hidden.
 */
#include "Ads/PausePanel.h"

#include <fmt/core.h>

#include "Ads/AdEvents.h"
#include "Ads/AdManager.h"
#include "Ads/AppMaximizedRC.h"
#include "Ads/Modules/AppOpenAds/Ad_Video_AppOpen.h"
#include "Ads/Modules/Interstitial/Ad_Video_Interstitial.h"
#include "game/level/LevelSession.h"
#include "menus/share/Share_Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/RateCheck/InAppRateManager.h"
#include "ui/BackgroundCanvas/BackgroundCanvasManager.h"

namespace quillet {

namespace {

using Steps = CheckStepParameters;

// Neither has the time gate.
constexpr Steps PauseCheckParameters_Preload =
    Steps::Point | Steps::NoAds | Steps::Load | Steps::HiTier;
// Differs from the preload check by Show alone.
constexpr Steps PauseCheckParameters = PauseCheckParameters_Preload | Steps::Show;
constexpr auto PAUSE_VIDEO_ALIAS = AdManager::INIT_INTERSTITIAL_UNIT_ID;
constexpr float kLongestLoad = 0.5f;  // seconds, once the player has asked to go on

}  // namespace

bool PausePanel::CanPause() {
  if (Share_Template::Sharing) return false;
  return !Remote().IsAppMaximizedAdActive() && IsLevelInPlay() && !InAppRateManager::OutForReview;
}

void PausePanel::OnFocus(bool focused) {
  // The gate covers both directions, so losing focus outside a level resets no timers.
  if (!CanPause()) return;
  if (!focused) return AdManager::FireTimersReset();
  CheckPreload();
  LaunchPausePanel();
}

void PausePanel::CheckPreload() {
  const CheckResults check = AdManager::AdCheck_CustomCheck(
      AdManager::ADCHECK_GAMEPLAY, AdManager::ADCHECK_PAUSE, PauseCheckParameters_Preload);
  if (!check.Check) return;
  // The app-open setting wins over a hi-tier result, as it does in Resume. Otherwise a hi-tier
  // result loads nothing here, since its unit comes with the check.
  if (Remote().IsAppMaximizedAppOpen()) {
    AdManager::AppOpen_LoadAd();
  } else if (!check.IsHiTier()) {
    if (Ad_Video* unit = AdManager::GetInterstitial(PAUSE_VIDEO_ALIAS)) unit->LoadAd();
  }
}

void PausePanel::LaunchPausePanel() {
  MainPanel->SetActive(true);
  HideBanner();
  OnPauseChanged.Fire(true);
  UpdateUI();
}

// Needs a session, which CanPause has established on the way from OnFocus. With 12 words and 5
// remaining the text is "7/12".
void PausePanel::UpdateUI() {
  const int total = static_cast<int>(Session()->Words().size());
  levelText->SetText(originalLevelText->GetText());
  wordsText->SetText(fmt::format("{}/{}", total - Session()->WordsRemaining(), total));
  BackgroundPanel->SetSprite(BackgroundCanvasManager::i()->GetCurrentBackgroundSprite());
}

void PausePanel::ClosePausePanel() {
  // While the handle is set, another press starts nothing, so two routines can't compete for the
  // ad.
  if (!resuming_) resuming_ = StartRoutine(Resume());
}

Routine PausePanel::Resume() {
  const CheckResults check = AdManager::AdCheck_CustomCheck(
      AdManager::ADCHECK_PAUSE, AdManager::ADCHECK_GAMEPLAY, PauseCheckParameters);
  if (check.Check) {
    Ref<Ad_Video> unit = AdManager::GetDefaultAppOpen();
    if (!Remote().IsAppMaximizedAppOpen()) {
      unit = check.IsHiTier() ? check.VideoInstance.Get()
                              : AdManager::GetInterstitial(PAUSE_VIDEO_ALIAS);
    }
    // The check may have shown an ad of its own. A close or a failure ends either wait.
    while (AdManager::MinimizedForAd) co_await NextFrame();
    // The lookup may yield no unit, or one not yet initialized. Both skip the ad, and the panel
    // still closes.
    if (unit && unit->Initialized()) co_await ShowIfLoadedSoon(unit, check.IsHiTier());
    while (AdManager::MinimizedForAd) co_await NextFrame();
  }
  OnPauseChanged.Fire(false);
  RestoreBanner();
  MainPanel->SetActive(false);
}

Routine PausePanel::ShowIfLoadedSoon(Ref<Ad_Video> unit, bool hiTier) {
  // A loaded unit skips the loop. Otherwise the wait is about 30 frames at 60 frames a second, so
  // a slow load can't hold the player for long.
  for (float waited = 0; !unit->isLoaded() && waited < kLongestLoad; waited += Time::Delta()) {
    co_await NextFrame();
  }
  // Asked again because the loop also ends on time running out.
  const bool shown = unit->isLoaded() && unit->Show();
  // Only interstitials report this event. Its Check is simply true because Resume comes here only
  // after a passed check.
  if (unit->Format() != AdFormat::Interstitial) co_return;
  GEvent_Ads_AdOnIntCheck{
      .Key = KEY,
      .VideoAlias = unit->Alias(),
      .Checks = AdManager::DefaultAdCheck,
      .CheckPointResult = hiTier ? CheckPointResult::HiTier : CheckPointResult::Video,
      .NoAdsStatus = AdManager::NoAds(),
      .Status = shown ? "Check OK - Shown" : "Check OK - Ad was not loaded",
      .Check = true,
      .Shown = shown}
      .FireEvent();
}

}  // namespace quillet
