/*
 * Loads the static and the video interstitial when the player's level nears the levels that use
 * them. The constructor hooks each unit, and Begin loads it now, delays it through
 * DelayedPIPreload or leaves it out. PreloadWait and LogLoaded ask IsNeeded and IsOurs afresh, so
 * a unit is dropped once the table has no more use for it. The PreloadOrigin on the unit is the
 * mark by which loaders keep off each other's units.
 */
#include "Ads/Modules/Interstitial/InterstitialPreloader.h"

#include <algorithm>

#include "Ads/AdManager.h"
#include "Ads/Modules/Interstitial/Ad_Video_Interstitial.h"

namespace quillet {

namespace {

constexpr auto STATIC_ALIAS = AdManager::STATIC_INTERSTITIAL_adsCheck;
constexpr auto VIDEO_ALIAS = AdManager::VIDEO_INTERSTITIAL_adsCheck;
constexpr double kSecondsBeforeLooking = 2;

int LevelID() { return AdManager::ProgressionLevel(); }

// A negative level stands for none and is skipped. From -1 and -1, the levels 5 and then 3 give a
// lowest of 3 and a highest of 5.
void Widen(int& lowest, int& highest, int level) {
  if (level < 0) return;
  lowest = lowest < 0 ? level : std::min(lowest, level);
  highest = std::max(highest, level);
}

}  // namespace

void InterstitialPreloader::InitializePreload() {
  KeepForTheRun(std::make_unique<InterstitialPreloader>(
      AdManager::adsRCSettings().InterstitialPreloads(), true, Aliases{STATIC_ALIAS, VIDEO_ALIAS}));
}

InterstitialPreloader::InterstitialPreloader(const PreloadRCSettings& settings, bool checkPIs,
                                             const Aliases& aliases)
    : AdPreloaderBase(Ad_Type::Interstitial, settings, aliases), CheckPIs(checkPIs) {
  if (!settings.preload) return;
  for (const std::string& alias : aliases) {
    Ad_Video* unit = AdManager::GetInterstitial(alias);
    if (!Hook(unit)) continue;
    Log(unit, "Preloader hooked to instance " + alias);
    if (!unit->isLoaded()) Begin(*unit);
  }
}

InterstitialPreloader::PIRef InterstitialPreloader::GetPI() {
  PIRef range;
  for (const auto [min, video] : AdManager::adsRCSettings().AllLevels()) {
    Widen(range.minStatic, range.maxStatic, min);
    Widen(range.minVideo, range.maxVideo, video);
    // A row with min 4 and video -1 never changes over to video, so it sets the flag; a row with
    // min 0 does not.
    range.infiniteStatic |= video < 0 && min > 0;
  }
  return range;
}

InterstitialPreloader::PIState InterstitialPreloader::CheckPI(const std::string& alias, int level) {
  const PIRef range = GetPI();
  // The video unit is wanted two levels ahead: with minVideo 10 it is Delayed up to level 7 and On
  // from level 8.
  if (alias == VIDEO_ALIAS) return level + 2 < range.minVideo ? PIState::Delayed : PIState::On;
  if (alias != STATIC_ALIAS) return PIState::none;
  if (range.infiniteStatic) return PIState::On_Infinite;
  if (level + 1 < range.minStatic) return PIState::Delayed;
  // With minStatic 3 and a highest start of 10, the static unit is Delayed up to level 1, On from
  // 2 to 8 and Off from 9.
  return level + 1 < std::max(range.maxStatic, range.maxVideo) ? PIState::On : PIState::Off;
}

void InterstitialPreloader::Begin(Ad_Video& unit) {
  const std::string instance = "Instance " + unit.Alias();
  switch (CheckPIs ? CheckPI(unit.Alias(), LevelID()) : PIState::none) {
    case PIState::Off:
      return Log(&unit, instance + " is not preloading anymore: no PI will need it anylonger.");
    case PIState::Delayed:
      Log(&unit, instance + " has delayed preloading, not yet needed by PI, will preload later.");
      StartTask(*this, DelayedPIPreload(unit));
      return;
    case PIState::On_Infinite:
      Log(&unit, instance + " is Infinite! Will always load");
      [[fallthrough]];
    // Takes On, and also none, which is what a preloader that ignores levels gets for each unit.
    default:
      ClaimAndLoad(unit);
  }
}

Routine InterstitialPreloader::DelayedPIPreload(Ref<Ad_Video> unit) {
  // The table is read before the first wait, so a later change to it does not move startLevel.
  const PIRef range = GetPI();
  const int startLevel = unit->Alias() == STATIC_ALIAS ? range.minStatic : range.minVideo;
  co_await RealSeconds(kSecondsBeforeLooking);
  // The level moves on only in a frame, so a resting window need not wake to look.
  if (LevelID() + 1 < startLevel) {
    // The wait ends one level ahead: a startLevel of 3 lets the load go at level 2.
    co_await UntilChange([startLevel] { return LevelID() + 1 >= startLevel; });
  }
  Log(unit, "Instance " + unit->Alias() + " was delayed untill now, preloading now");
  ClaimAndLoad(*unit);
}

void InterstitialPreloader::ClaimAndLoad(Ad_Video& unit) {
  // Marked before the load, so that IsOurs still holds when its events arrive.
  unit.PreloadOrigin = PRELOAD_ORIGIN;
  Load(unit);
}

bool InterstitialPreloader::IsNeeded(const Ad_Video& unit) const {
  if (!CheckPIs) return true;
  const PIState state = CheckPI(unit.Alias(), LevelID());
  return state == PIState::On || state == PIState::On_Infinite;
}

bool InterstitialPreloader::IsOurs(const Ad_Video& unit) {
  // An empty mark means that no loader has claimed the unit, so it may be taken.
  return unit.PreloadOrigin.empty() || unit.PreloadOrigin == PRELOAD_ORIGIN;
}

void InterstitialPreloader::LogLoaded(Ad_Video& unit) {
  if (IsNeeded(unit) && IsOurs(unit)) AdPreloaderBase::LogLoaded(unit);
}

void InterstitialPreloader::PreloadWait(Ad_Video& unit, PreloadLoadEvent event) {
  if (!IsOurs(unit)) {
    return Log(
        &unit,
        "Preloader Origin is not set correctly: PreloadInterstitials vs " + unit.PreloadOrigin,
        "Warning");
  }
  // Clearing the mark frees the unit for other loaders, and no further load is started from here.
  if (!IsNeeded(unit)) return unit.PreloadOrigin.clear();
  unit.PreloadOrigin = PRELOAD_ORIGIN;
  AdPreloaderBase::PreloadWait(unit, event);
}

}  // namespace quillet
