// The ad that a returning player may be shown before the first level of a run.

#include "Ads/AdManager.h"
#include "Ads/Core/AdModulesManager.h"
#include "Ads/Core/AdPreloaderBase.h"
#include "Ads/Modules/AppOpenAds/Ad_Video_AppOpen.h"
#include "Ads/Modules/Interstitial/Ad_Video_Interstitial.h"
#include "foundation/persistence/Profile.h"
#include "services/consent/OstrelCMPManager.h"

namespace quillet {

namespace {

constexpr double kPauseBeforeAd = 1;
constexpr double kPauseBeforePreloads = 2;

bool DYNAMIC_AD_IS_APPOPEN() { return AdManager::adsRCSettings().IsInitialDynamicAdAppOpen; }

// One try at loading and showing a unit. It stops listening when it is destroyed.
class Attempt : public Object {
 public:
  Attempt(Ad_Video& unit, AdManager::Confirmation confirm)
      : unit_(unit), confirm_(std::move(confirm)) {
    // A unit that is already loaded goes straight to confirmation and needs no load listeners.
    if (unit.isLoaded()) {
      Confirm();
      return;
    }
    // The listeners are added before LoadAd, so that an answer given during the call is not
    // missed.
    unit.OnLoaded.Add(this, &Attempt::Confirm);
    unit.OnFailedToLoad.Add(this, &Attempt::End);
    const LoadAdResponse response = unit.LoadAd();
    // With any other response the attempt ends at once instead of waiting for the time-out.
    if (response != LoadAdResponse::Started && response != LoadAdResponse::Loading) End();
  }

  bool IsOver() const { return over_; }

 private:
  void Confirm() {
    // The confirmation may call this after the attempt has been destroyed, for example by the
    // time-out, so the reference is tested first.
    const Action show = [self = Ref(this)] {
      if (self) self->Show();
    };
    confirm_ ? confirm_(show) : show();
  }

  void Show() {
    unit_->OnClosed.Add(this, &Attempt::End);
    unit_->OnFailedToShow.Add(this, &Attempt::End);
    unit_->SetMetadata(AdMetadata::NewShowMetadata(AdMetadata::INITIALDYNAMICAD_SOURCE,
                                                   AdMetadata::INITALDYNAMICAD_CONCEPT));
    if (!unit_->Show()) End();
  }

  void End() { over_ = true; }

  Ref<Ad_Video> unit_;
  AdManager::Confirmation confirm_;
  bool over_ = false;
};

// Holds the preloaders back while the start-up unit is still loading, then for 2 more seconds. A
// null unit skips the first wait.
Routine OpenPreloadsAfter(Ref<Ad_Video> unit) {
  while (unit && unit->isLoading()) co_await NextFrame();
  co_await Seconds(kPauseBeforePreloads);
  AdPreloaderBase::CanPreloadsBeStarted = true;
}

}  // namespace

// A player who has just answered a consent popup is spared.
bool AdManager::ShowInitDynamicAd() {
  return OstrelCMP::OstrelCMPManager::CMP_Popups_Opened->empty() &&
         AdModulesManager::IsReady(DYNAMIC_AD_IS_APPOPEN() ? AdFormat::AppOpen
                                                           : AdFormat::Interstitial);
}

void AdManager::InitializeDynamicAd(Action FinalizeInitialization) {
  if (!HasInitialDynamicAd()) {
    // With no start-up ad due, preloads may begin now. Otherwise FinishInitialDynamicAd sees to
    // both this and the flag.
    AdPreloaderBase::CanPreloadsBeStarted = true;
    SetIsFirstInterstitial(true);
  }
  CallOnce(FinalizeInitialization);
}

bool AdManager::HasInitialDynamicAd() {
  // FinishInitialDynamicAd sets this flag, so once the start-up ad has been dealt with, a second
  // one is not due while the first-ad period lasts.
  if (IsFirstInterstitial() || !ShowInitDynamicAd()) return false;
  if ((*AdModulesManager::ModulesContext)->OfflineInit) return false;
  if (Profile::instance()->NewProfile || NoAds()) return false;
  return ProgressionLevel() >= adsRCSettings().THRLVL_INITIAL_INTERSTITIAL;
}

bool AdManager::ShowInitialDynamicAd(Action After, Confirmation LoadedAction) {
  if (!HasInitialDynamicAd()) {
    // The same ending runs without an ad, so the preloads, the flag and After do not depend on the
    // answer.
    FinishInitialDynamicAd(nullptr, After);
    return false;
  }
  StartRoutine(WaitForDynamicAd(adsRCSettings().InitialAdTimeout, After, LoadedAction));
  return true;
}

// A time-out of 0 or less is none.
Routine AdManager::WaitForDynamicAd(float timeout, Action After, Confirmation LoadedAction) {
  co_await Seconds(kPauseBeforeAd);
  Ref<Ad_Video> unit;
  if (DYNAMIC_AD_IS_APPOPEN()) {
    unit = GetAppOpen(INIT_APPOPEN_UNIT_ID);
    // An app-open ad is shown as soon as it is loaded, without asking for confirmation.
    LoadedAction = nullptr;
  } else {
    unit = GetInterstitial(INIT_INTERSTITIAL_UNIT_ID);
  }
  if (unit) {
    // The attempt lives only in this block, so its listeners are gone before
    // FinishInitialDynamicAd runs.
    Attempt attempt(*unit, LoadedAction);
    // Waits a frame at a time until the ad fails, is refused or is closed, or until the summed
    // frame times exceed the time-out.
    for (float waited = 0; !attempt.IsOver() && (timeout <= 0 || waited <= timeout);
         waited += Time::Delta()) {
      co_await NextFrame();
    }
  }
  FinishInitialDynamicAd(unit, After);
}

void AdManager::FinishInitialDynamicAd(Ad_Video* unit, const Action& After) {
  StartRoutine(OpenPreloadsAfter(unit));
  // Comes before After, so that the callback already finds the first-ad period running.
  SetIsFirstInterstitial(true);
  if (After) After();
}

}  // namespace quillet
