/*
 * Offers the game one rewarded video, chosen from three sources: EaseIn, an interstitial that pays
 * when it closes, and the rewarded units HiTier and Normal. Each Source wraps one ad unit, and
 * RegisterListeners leads the unit's events to the OnUnit handlers, after which the selected type
 * is worked out again. Load, Reload and WaitAndInternet form the loop that brings new ads, and
 * Show plays the selected source. Loading and showing need Initialize to have run and both formats
 * to be ready.
 */
#include "Ads/Modules/Rewardeds/SmartRewardedVideo.h"

#include <array>

#include "Ads/Core/AdPreloaderBase.h"
#include "Ads/Modules/AdModules.h"
#include "Ads/Modules/Rewardeds/Ad_Video_Rewarded.h"
#include "Ads/Modules/Rewardeds/SmartRewardedVideoConfig.h"
#include "foundation/device/DeviceContext.h"

namespace quillet {

namespace {

using Config = SmartRewardedVideoConfig;
using RewardType = SmartRewardedVideo::RewardType;

// EaseIn has to stay first: StartPreloads joins the aliases in this order and puts a comma before
// each one but that of EaseIn.
constexpr RewardType kTypes[] = {RewardType::EaseIn, RewardType::HiTier, RewardType::Normal};
constexpr const char* kConcepts[] = {
    AdMetadata::EASEIN_CONCEPT, AdMetadata::DEFAULTREWARDED_CONCEPT, AdMetadata::HITIER_CONCEPT};
constexpr double kPollSeconds = 0.1;
constexpr double kEaseInDelay = 1;  // lets the interstitial preloader claim the unit first

constexpr char kDebug[] = "Debug";
constexpr char kWarning[] = "Warning";
constexpr char kError[] = "Error";

// Both formats count, because the EaseIn source plays an interstitial.
bool AreFormatsReady() {
  return AdModulesManager::IsReady(AdFormat::Rewarded) &&
         AdModulesManager::IsReady(AdFormat::Interstitial);
}

Routine WaitUntilTrue(bool (*trueFunc)(), Action cb, double extra = 0) {
  while (!trueFunc()) co_await RealSeconds(kPollSeconds);
  // The condition is not asked again after this delay, so cb may run when it no longer holds.
  if (extra > 0) co_await RealSeconds(extra);
  cb();
}

}  // namespace

// Listeners capture a Source by reference and use its address as their key, so it must not move or
// be freed while they are attached. That is why the array holds pointers.
struct SmartRewardedVideo::Source : Object {
  RewardType type{};
  Ref<Ad_Video> unit;    // null when the settings list none
  // Keeps the reward or failure of a show that was started elsewhere from being reported as one of
  // ours.
  bool owed = false;     // it was shown from here, and has neither paid nor failed yet
  bool waiting = false;  // for its next load

  std::string Name() const { return EnumName(type); }
  const char* Concept() const { return kConcepts[static_cast<int>(type)]; }
  bool IsLoaded() const { return unit && unit->isLoaded(); }
  bool IsOffered() const { return type == SelectedType(); }

  static inline PerRun<std::array<std::unique_ptr<Source>, std::size(kTypes)>> all;
};

// Creates the entry on first use, with a null unit until Initialize fills it. The type is the
// array index, so the RewardType values have to lie between 0 and 2.
SmartRewardedVideo::Source& SmartRewardedVideo::SourceOf(RewardType type) {
  std::unique_ptr<Source>& source = (*Source::all)[static_cast<int>(type)];
  if (!source) source = std::make_unique<Source>();
  source->type = type;
  return *source;
}

void SmartRewardedVideo::AttachToModule() {
  RewardedsModule::OnRewardedModuleFinished->Add(
      [] { StartTask(WaitUntilTrue(AreFormatsReady, Initialize)); });
}

bool SmartRewardedVideo::Initialized() { return smartRewardedInitialzed && AreFormatsReady(); }

bool SmartRewardedVideo::IsEaseIn() { return Config::IsEasyIn(); }

// A missing HiTier unit does not hold preloading back, but one that is still initialising does,
// and for the other types too.
bool SmartRewardedVideo::CanPreload() {
  const Ad_Video* hiTier = SourceOf(RewardType::HiTier).unit;
  return DeviceContext::HasInternet() && (!hiTier || hiTier->Initialized()) &&
         AdPreloaderBase::BannerLoadFinished;
}

void SmartRewardedVideo::Initialize() {
  SubbedToEaseIn = IsEaseIn();
  for (const RewardType type : kTypes) {
    Source& source = SourceOf(type);
    source.unit = Config::UnitOf(type);
    // The EaseIn unit gets listeners only if its period is running at start-up.
    if (source.unit && (type != RewardType::EaseIn || SubbedToEaseIn)) RegisterListeners(source);
  }
  smartRewardedInitialzed = true;
  if (Config::RCSettings().preload) StartPreloads();
}

// Two steps follow each handler: the type is resolved from the state the handler left, then the
// period is checked, since the event may have been the reward that ended it. The source's address
// as key lets EndEaseInIfOver remove just these listeners.
void SmartRewardedVideo::RegisterListeners(Source& source) {
  const auto listen = [&source](auto& event, void (*handler)(Source&)) {
    event.Add(&source, [&source, handler] {
      handler(source);
      ResolveSelectedType();
      EndEaseInIfOver();
    });
  };
  listen(source.unit->OnLoaded, OnUnitLoaded);
  listen(source.unit->OnFailedToLoad, OnUnitFailedToLoad);
  listen(source.unit->OnFailedToShow, OnUnitFailedToShow);
  listen(source.unit->OnClosed, OnUnitClosed);
  // The cast fails for an interstitial, whose reward comes from OnUnitClosed instead.
  if (auto* rewarded = dynamic_cast<Ad_Video_Rewarded*>(source.unit.Get())) {
    listen(rewarded->OnRewardedUserEarnedReward, OnUnitRewarded);
  }
}

void SmartRewardedVideo::StartPreloads() {
  // HiTier is skipped only while EaseIn runs and has priority; EndEaseInIfOver then loads it when
  // the period ends.
  if (Config::RCSettings().hiTierHasPriorityOverEaseIn || !IsEaseIn()) {
    StartTask(WaitUntilTrue(CanPreload, LoadHiTierRewarded));
  }
  StartTask(IsEaseIn() ? WaitUntilTrue(CanPreload, LoadEaseInRewarded, kEaseInDelay)
                       : WaitUntilTrue(CanPreload, LoadNormalRewarded));

  std::string aliases;
  for (const RewardType type : kTypes) {
    const Ad_Video* unit = SourceOf(type).unit;
    if (unit) aliases += (type == RewardType::EaseIn ? "" : ",") + unit->Alias();
  }
  OnInitialized->Fire(aliases);
  OnSelectedTypeChanged->Fire(EnumName(SelectedType()));
}

void SmartRewardedVideo::EndEaseInIfOver() {
  if (!SubbedToEaseIn || IsEaseIn()) return;
  // Cleared before the loads below, because Load calls this method again and would otherwise
  // recurse without end.
  SubbedToEaseIn = false;
  const bool hiTierWaited = !Config::RCSettings().hiTierHasPriorityOverEaseIn;
  Log(hiTierWaited ? "EaseIn Period is Over, now is HiTier Time" : "EaseIn Period is Over!",
      kDebug);
  if (hiTierWaited) LoadHiTierRewarded();
  LoadNormalRewarded();

  Source& easeIn = SourceOf(RewardType::EaseIn);
  if (!easeIn.unit) return;
  // Only the load listeners go. Those for closing and for a failed show stay, so an EaseIn ad
  // still on the screen can pay.
  easeIn.unit->OnLoaded.RemoveAll(&easeIn);
  easeIn.unit->OnFailedToLoad.RemoveAll(&easeIn);
}

// A lock freezes the last choice. Otherwise, with HiTier loaded during the EaseIn period,
// hiTierHasPriorityOverEaseIn decides: true gives HiTier, false gives EaseIn. Normal is what
// remains when neither applies.
RewardType SmartRewardedVideo::CalculateCurrentType() {
  if (Locked) return selectedType;
  if (IsHiTier && Config::RCSettings().hiTierHasPriorityOverEaseIn) return RewardType::HiTier;
  if (IsEaseIn()) return RewardType::EaseIn;
  return IsHiTier ? RewardType::HiTier : RewardType::Normal;
}

void SmartRewardedVideo::ResolveSelectedType() {
  const RewardType type = CalculateCurrentType();
  // The exchange stores the new type and compares it with the old one, so listeners hear of real
  // changes only.
  if (type == std::exchange(*selectedType, type)) return;
  OnSelectedTypeChanged->Fire(EnumName(type));
  Log("Selected Type now is: " + EnumName(type), kDebug);
}

bool SmartRewardedVideo::isLoaded() {
  if (!Initialized()) return false;
  ResolveSelectedType();
  return SourceOf(selectedType).IsLoaded();
}

void SmartRewardedVideo::LoadAd() {
  if (!Initialized()) return;
  ResolveSelectedType();
  // HiTier is not loaded on this request; its loads come from the preload, the end of the EaseIn
  // period and the retries.
  if (SelectedType() != RewardType::HiTier) Load(selectedType);
}

void SmartRewardedVideo::Load(RewardType type) {
  if (!Initialized()) return;
  EndEaseInIfOver();
  Source& source = SourceOf(type);
  Ad_Video* unit = source.unit;
  if (!unit) return;
  if (type == RewardType::HiTier && !Config::RCSettings().rewardedHiTierActive) {
    return Log("Rewarded HiTier is not active, we do not load", kWarning, unit);
  }
  const bool easeIn = type == RewardType::EaseIn;
  // A unit marked by another loader is left alone, and this is checked before SetMetadata, so that
  // loader's metadata is not overwritten.
  if (easeIn && !unit->PreloadOrigin.empty() && unit->PreloadOrigin != EASEIN_PRELOAD_ORIGIN)
    return;

  unit->SetMetadata(
      AdMetadata::NewLoadMetadata(AdMetadata::SMARTREWARDEDVIDEO_SOURCE, source.Concept()));
  const LoadAdResponse response = unit->LoadAd();
  const std::string line = "Load " + source.Name() + " Called with result: " + EnumName(response);
  if (response == LoadAdResponse::NotInitializedError || response == LoadAdResponse::Error) {
    const int cooldown = Config::FailCooldown(type);
    // Only a positive cooldown brings a retry, and WaitAndInternet ignores it if this source is
    // already waiting for one.
    if (cooldown > 0) StartTask(WaitAndInternet(cooldown, type));
    return Log(fmt::format("Failed {}\nWill try again in {} seconds", line, cooldown), kError,
               unit);
  }
  if (response == LoadAdResponse::Started) {
    OnStartedLoading->Fire(type);
    // The load of the period's last ad hands the unit back to the interstitial preloader.
    const int left =
        Config::RCSettings().easeInPeriodRewardedAmount - Config::AmountOfRewardedsSeen();
    // With an amount of 3 and 1 seen, left is 2 and the mark stays; with 2 seen, left is 1 and the
    // mark is cleared.
    if (easeIn) unit->PreloadOrigin = left > 1 ? EASEIN_PRELOAD_ORIGIN : "";
  }
  Log(line, kDebug, unit);
}

void SmartRewardedVideo::Reload(Source& source, int cooldown) {
  // A cooldown of 0 or less turns reloading off for that type, and EaseIn stops reloading with its
  // period.
  if (cooldown <= 0 || (source.type == RewardType::EaseIn && !IsEaseIn())) return;
  StartTask(WaitAndInternet(cooldown, source.type));
  Log(fmt::format("{} Waiting {} seconds to load again", source.Name(), cooldown), kDebug,
      source.unit);
}

Routine SmartRewardedVideo::WaitAndInternet(int seconds, RewardType type) {
  Source& source = SourceOf(type);
  // Allows one pending load for each source, so a failure and a close in quick succession do not
  // start two.
  if (std::exchange(source.waiting, true)) co_return;
  co_await RealSeconds(seconds);
  while (!DeviceContext::HasInternet()) co_await RealSeconds(kPollSeconds);
  // Cleared before Load, which may have to start a new wait when the unit refuses at once.
  source.waiting = false;
  Load(type);
}

bool SmartRewardedVideo::Show(const std::string& metadata) {
  if (!Initialized()) return false;
  EndEaseInIfOver();
  // The type is not worked out again here, so the source that isLoaded() last answered for is the
  // one shown.
  Source& source = SourceOf(selectedType);
  if (!source.IsLoaded()) {
    Log("Show " + source.Name() + " Called but it was not loaded in Time! This should never happen",
        kError, source.unit);
    return false;
  }
  source.unit->SetMetadata(AdMetadata::NewShowMetadata(AdMetadata::SMARTREWARDEDVIDEO_SOURCE,
                                                       source.Concept(), metadata));
  // A show that the unit refuses leaves nothing owed, so its later events do not pay.
  source.owed = source.unit->Show();
  Log(source.type == RewardType::EaseIn ? "Show EaseInRewarded Called"
                                        : "Show " + source.Name() + " Called",
      kDebug, source.unit);
  return source.owed;
}

void SmartRewardedVideo::OnUnitLoaded(Source& source) {
  const bool hiTier = source.type == RewardType::HiTier;
  if (hiTier) {
    // The lock has to go first, or CalculateCurrentType would keep returning the old type and the
    // new HiTier ad could not be selected.
    UnlockType();
    IsHiTier = true;
  }
  // Resolved before IsOffered is asked, so a HiTier ad that has just loaded can count as the
  // selected one and not as a background load.
  ResolveSelectedType();
  if (hiTier) OnHiTierLoaded->Fire();
  if (!source.IsOffered()) {
    return Log(
        fmt::format(
            "{0} Loaded in background\nWhich means {0} loaded, but it is not the selected type",
            source.Name()),
        kDebug, source.unit);
  }
  OnStoppedLoading->Fire(true, source.type);
  Log(source.Name() + " Loaded", kDebug, source.unit);
}

void SmartRewardedVideo::OnUnitFailedToLoad(Source& source) {
  // The type is resolved only after this handler, so a selected HiTier still counts as offered
  // below and its failure is reported.
  if (source.type == RewardType::HiTier) IsHiTier = false;
  Reload(source, Config::FailCooldown(source.type));
  if (!source.IsOffered()) {
    return Log(fmt::format("{0} Failed ToLoad in background\nWhich means {0} failed to load, but "
                           "it is not the selected type",
                           source.Name()),
               kWarning, source.unit);
  }
  OnStoppedLoading->Fire(false, source.type);
  Log(source.Name() + " Failed ToLoad!", kDebug, source.unit);
}

void SmartRewardedVideo::OnUnitFailedToShow(Source& source) {
  if (source.type == RewardType::HiTier) IsHiTier = false;
  Reload(source, Config::FailCooldown(source.type));
  // The reload above is for any failed show, the events only for one that began here. OnClosed
  // fires as well, so code that waits for the end of a show also gets it on failure.
  if (!std::exchange(source.owed, false)) return;
  OnFailedToShow->Fire(source.type);
  OnClosed->Fire(source.type);
  Log(source.Name() + " Failed ToShow!", kWarning, source.unit);
}

void SmartRewardedVideo::OnUnitRewarded(Source& source) {
  // Counted before the check for owed, so a rewarded unit's reward counts even when the show was
  // started elsewhere.
  Config::CountRewarded();
  if (source.type == RewardType::HiTier) IsHiTier = false;
  ResolveSelectedType();
  if (!std::exchange(source.owed, false)) return;
  OnRewarded->Fire(source.type, *source.unit->Metadata());
  Log(source.Name() + " Triggered a Reward!", kDebug, source.unit);
}

void SmartRewardedVideo::OnUnitClosed(Source& source) {
  // An interstitial grants nothing itself, so its close pays, if it was shown from here.
  if (source.type == RewardType::EaseIn) {
    // The close of an interstitial shown elsewhere brings no reward, no reload and no event from
    // here.
    if (!source.owed) return;
    // This also clears owed, so a repeated close does not pay twice.
    OnUnitRewarded(source);
  }
  if (source.type == RewardType::HiTier) IsHiTier = false;
  Reload(source, Config::Cooldown(source.type));
  OnClosed->Fire(source.type);
  Log(source.Name() + " Closed", kDebug, source.unit);
  // Comes last, so a locked type stays put while the OnClosed listeners run; the resolve after
  // this handler may then pick another.
  UnlockType();
}

// Fires twice for each message, under the unit's alias or "Manager" and under "All", so a listener
// can follow one unit or everything.
void SmartRewardedVideo::Log(const std::string& s, const char* logType, const Ad_Video* instance) {
  OnLog->Fire(instance ? instance->Alias() : "Manager", s, logType);
  OnLog->Fire("All", s, logType);
}

}  // namespace quillet
