/*
 * Decides when a unit's load may start, and brings on the next one after a close or failure. Load
 * runs LoadWhenAllowed, which passes a row of gates and ends in LoadNow; the unit's events then
 * come back through the hooks to PreloadWait, which calls Load again after a cooldown. The
 * `loading` flag is shared by all units of one preloader, so while it is set, new requests for any
 * of them are dropped. Hook has to precede the first load, or the outcome goes unheard.
 */
#include "Ads/Core/AdPreloaderBase.h"

#include <fmt/core.h>
#include <limits>

#include "Ads/Core/AdManager_Template.h"
#include "foundation/Corvel/OstrelController.h"
#include "foundation/device/DeviceContext.h"

namespace quillet {

namespace {

constexpr int kLongestLoaderWait = 30;  // seconds
constexpr double kPauseAfterStartUp = 2;
constexpr double kPauseBeforeLoad = 0.1;

}  // namespace

// Something that a load waits for, looking once a second.
struct AdPreloaderBase::Gate {
  std::function<bool()> isOpen;
  const char* reason;
  const char* warning;  // {} is the alias
  // Counts one-second waits. When they run out, the load goes on with the gate still shut; the
  // default amounts to no limit.
  int patience = std::numeric_limits<int>::max();
};

AdPreloaderBase::AdPreloaderBase(Ad_Type type, const PreloadRCSettings& settings,
                                 const Aliases& aliases)
    : _rcSettings(settings) {
  // Fires before the derived constructor's body, so watchers hear of a preloader before it hooks
  // or loads anything, even when its preloading is off.
  OnPreloaderInitialized->Fire(type, aliases);
}

void AdPreloaderBase::KeepForTheRun(std::unique_ptr<AdPreloaderBase> preloader) {
  // The hooks capture `this`, so the preloader has to outlive the events of its units; this list
  // owns it.
  all_->push_back(std::move(preloader));
}

void AdPreloaderBase::Log(Ad_Video* unit, const std::string& message, const char* kind) {
  if (unit) OnInfoAdStated->Fire(*unit, message, kind);
}

bool AdPreloaderBase::NoAds() const { return AdManager_Template::NoAds(); }

void AdPreloaderBase::LogLoaded(Ad_Video& unit) {
  Log(&unit, "Instance " + unit.Alias() + " Loaded!.");
}

bool AdPreloaderBase::Hook(Ad_Video* unit) {
  if (!unit || unit->ID().empty()) return false;
  unit->OnLoaded.Add(this, [this, unit] {
    unit->FailedPreloads = 0;
    loading = false;
    LogLoaded(*unit);
  });
  unit->OnFailedToLoad.Add(this, [this, unit] {
    // Cleared first, because PreloadWait gives up while the flag is set.
    loading = false;
    PreloadWait(*unit, PreloadLoadEvent::FailedToLoad);
  });
  unit->OnClosed.Add(this, [this, unit] { PreloadWait(*unit, PreloadLoadEvent::AdClosed); });
  unit->OnFailedToShow.Add(this,
                           [this, unit] { PreloadWait(*unit, PreloadLoadEvent::FailedToShow); });
  return true;
}

void AdPreloaderBase::PreloadWait(Ad_Video& unit, PreloadLoadEvent event) {
  if (loading) {
    return Log(&unit, "Ad Instance " + unit.Alias() + " was already loading, skipped the preload",
               "Warning");
  }
  const bool failed = event != PreloadLoadEvent::AdClosed;
  // A close leaves the count alone, and a successful load sets it back to 0. With the default
  // threshold of 5, failures one to five in a row wait failCooldown, and the sixth, 6 > 5, waits
  // extremeCooldown.
  if (failed) ++unit.FailedPreloads;
  const bool extreme = unit.FailedPreloads > _rcSettings.extremeThreshold;
  const int seconds = extreme  ? _rcSettings.extremeCooldown
                      : failed ? _rcSettings.failCooldown
                               : _rcSettings.cooldown;

  Log(&unit,
      fmt::format("{} happened {}in {} waiting {} for preloading again", EnumName(event),
                  extreme ? "and ExtremeFail is active " : "", unit.Alias(), seconds),
      extreme ? "Warning" : "Debug");
  OnWaitStarted->Fire(unit, DateTime::Now().AddSeconds(seconds).ToBinary());
  StartTask(*this, After(RealSeconds(seconds), [this, unit = Ref(unit)] { Load(*unit); }));
}

Routine AdPreloaderBase::LoadWhenAllowed(Ref<Ad_Video> unit) {
  if (loading) {
    Log(unit, "Ad Instance " + unit->Alias() + " was already loading, skipped the load", "Warning");
    co_return;
  }
  // The gates and `delays` live in this coroutine's frame, which lets Pass hold them by reference
  // across its waits.
  const Gate initialized{[unit] { return unit->Initialized(); }, "Initialized is false",
                         "Ad Instance {} is not initialized detected while attempting preload\nWe "
                         "wait until instance is initialized"};
  const Gate startUp[] = {{[] { return *CanPreloadsBeStarted; }, "CanPreloadsBeStarted is false",
                           "Ad Instance {} is delayed because CanPreloadsBeStarted is false"},
                          {OstrelController::AllOstrelsFinished, "AllOstrelsFinished is false",
                           "Ad Instance {} is delayed 30 secs because OstrelController did not "
                           "finish with all it's modules",
                           kLongestLoaderWait},
                          {[] { return *BannerLoadFinished; }, "BannerLoadFinished is false",
                           "Ad Instance {} is delayed because BannerLoadFinished is false"}};
  const Gate wanted{
      [this] { return !NoAds(); }, "NoAds is true",
      "NoAds detected while attempting preload for {}\nWe wait until NoAds is disabled"};
  const Gate online{
      DeviceContext::HasInternet, "HasInternet is false",
      "No internet detected while attempting preload for {}\nWe wait until internet is up again"};

  std::string delays;
  co_await Pass(initialized, unit, delays);
  // Only a shut start-up gate earns the longer pause; a wait for the unit's own initialization
  // does not.
  const size_t beforeStartUp = delays.size();
  for (const Gate& gate : startUp) co_await Pass(gate, unit, delays);
  if (delays.size() > beforeStartUp) co_await RealSeconds(kPauseAfterStartUp);
  // A gate once passed is not looked at again, so ads may be switched off during the wait for
  // internet. LoadAd makes its own check of both.
  co_await Pass(wanted, unit, delays);
  co_await Pass(online, unit, delays);
  co_await RealSeconds(kPauseBeforeLoad);
  LoadNow(*unit, delays);
}

// A gate that is found shut puts a line in front of `delays`.
Routine AdPreloaderBase::Pass(const Gate& gate, Ref<Ad_Video> unit, std::string& delays) {
  if (gate.isOpen()) co_return;
  Log(unit, fmt::format(fmt::runtime(gate.warning), unit->Alias()), "Warning");
  delays.insert(0, fmt::format("AdPreloaderBase.Load() - {}\n", gate.reason));
  for (int waits = 0; waits < gate.patience && !gate.isOpen(); ++waits) co_await RealSeconds(1);
}

void AdPreloaderBase::LoadNow(Ad_Video& unit, std::string stackTrace) {
  Log(&unit, "Preloading " + unit.Alias() + " now!");
  // Kept for the length of LoadAd, so that listeners of OnLoadAttempt can read which gates held
  // the load up.
  unit.LastStackTrace = std::move(stackTrace);
  const LoadAdResponse response = unit.LoadAd();
  unit.LastStackTrace.clear();
  // Loading means that a load was already running; its report reaches the hooks as well, and
  // clears the flag.
  if (response == LoadAdResponse::Loading || response == LoadAdResponse::Started) {
    OnLoadAdStarted->Fire(unit, response);
    loading = true;
  }
  Log(&unit, "Preloading " + unit.Alias() + " response: " + EnumName(response));
}

}  // namespace quillet
