// The check that decides whether a change of scene shows an interstitial.

#include "Ads/AdEvents.h"
#include "Ads/AdManager.h"
#include "Ads/Core/AdModulesManager.h"
#include "Ads/Modules/Interstitial/Ad_Video_Interstitial.h"
#include "foundation/trace/Trace.h"
#include "platform/engine/Log.h"
#include "platform/engine/Strings.h"

namespace quillet {

namespace {

using Point = CheckPointResult;

// Fail uses this alias by default, so only a step that has picked a unit passes its own.
constexpr char kNoUnit[] = "All";  // the alias in a decision that came before any unit was chosen

void Explain(std::string line, const char* type = "Debug") {
  GEvent_Ads_AdOnIntCheck_Log{.Log = std::move(line), .LogType = type}.FireEvent();
}

// Goes to the trace as well as to the event log, unlike Explain.
void ReportError(const std::string& line) {
  Explain(line, "Error");
  Trace::LogError("Ads: " + line);
}

std::string AliasOf(const Ad_Video* unit) { return unit ? unit->Alias() : ""; }

// Takes a snapshot of the check, so callers must write their results before they call it.
void LaunchAdCheckEvent(const CheckResultsInternal& check, std::string status, std::string alias) {
  GEvent_Ads_AdOnIntCheck{.Key = check.key,
                          .VideoAlias = std::move(alias),
                          .Checks = check.results.Checks,
                          .CheckPointResult = check.results.PointResult,
                          .NoAdsStatus = check.NoAdsStatus,
                          .CheckTimeResult = check.CheckTimeResult,
                          .Status = std::move(status),
                          .Check = check.results.Check,
                          .Shown = check.results.Shown}
      .FireEvent();
}

// Stops the check: adCheck leaves its loop when Failed is set. The event has no field for the
// failed step, so the status text has to tell the reason.
void Fail(CheckResultsInternal& check, CheckFailedEnum step, std::string status,
          std::string alias = kNoUnit) {
  check.Failed = true;
  check.results.StepFailed = step;
  LaunchAdCheckEvent(check, std::move(status), std::move(alias));
}

// The metadata is set before the load, so that the request goes out under the key of this check.
LoadAdResponse LoadFor(const std::string& key, Ad_Video& unit) {
  unit.SetMetadata(AdMetadata::NewLoadMetadata(AdMetadata::ADSCHECK_SOURCE,
                                               AdMetadata::INTERSTITIALCHECK_CONCEPT, key));
  return unit.LoadAd();
}

// The key itself, or else the first of its wildcard forms that the table has.
std::optional<std::string> ResolveKey(const CheckResultsInternal& check) {
  // The exact key wins, then any scene to the new one, then the old scene to any. For HOME to
  // GAMEPLAY the order is "HOME_GAMEPLAY", "ALL_GAMEPLAY", "HOME_ALL".
  if (AdManager::IsInterstitialCheckKey(check.key)) return check.key;
  const std::string fromAny = fmt::format("{}_{}", AdManager::ADCHECK_ALL_SUFFIX, check.newScene);
  Explain(check.key + " not found, trying with" + fromAny);
  if (AdManager::IsInterstitialCheckKey(fromAny)) return fromAny;
  const std::string toAny = fmt::format("{}_{}", check.lastScene, AdManager::ADCHECK_ALL_SUFFIX);
  Explain(fmt::format("{} and {} not found, trying with {}", check.key, fromAny, toAny));
  if (AdManager::IsInterstitialCheckKey(toAny)) return toAny;
  Explain(check.key + " key is not present in the Int Check dictionary", "Warning");
  return std::nullopt;
}

// Compares the player's level with the two levels of the table entry. With min 3 and video 10,
// level 2 gets no ad, level 5 a static one and level 10 a video. A negative min turns the entry
// off, and a negative video keeps it static at every level from min up.
Point checkAdPoint(const CheckResultsInternal& check) {
  const std::string& key = check.key;
  Explain("Key is: " + key);
  const std::optional<std::string> entry = ResolveKey(check);
  if (!entry) return Point::none;

  // The levels come from the entry that matched, which may be a wildcard, while most log lines
  // name the key that was asked for.
  const auto [min, video] = AdManager::GetInterstitialCheckMin(*entry);
  const int level = AdManager::ProgressionLevel();
  if (min < 0) {
    Explain(*entry + "did not pass: min level is -1");
    Explain(key + " key is set as -1, IntCheck is innactive", "Warning");
    return Point::none;
  }
  if (level < min) {
    Explain(fmt::format("{} did not pass: level:{} is below Min {}", *entry, level, min));
    Explain(
        fmt::format("{0} player has not yet reached this IntCheck. CurrentLevel: {1} {0}: {2},{3}",
                    key, level, min, video));
    return Point::none;
  }
  Explain(fmt::format("{} pass: level:{} is equal or above Min {}", *entry, level, min));
  if (video < 0) {
    Explain(key + " is Static since Video Value is -1");
    return Point::Static;
  }
  if (level < video) {
    Explain(fmt::format("{} is Static since Level {} is below Video Value {}", key, level, video));
    return Point::Static;
  }
  Explain(fmt::format("{} is Video since Level {} is equal or above Video Value {}", key, level,
                      video));
  return Point::Video;
}

// A unit without an id leaves its place to another.
Ad_Video_Interstitial* decideInterstitialInstance(Point videoType) {
  const char* alias = AdManager::STATIC_INTERSTITIAL_adsCheck;
  const char* standIn = AdManager::VIDEO_INTERSTITIAL_adsCheck;
  if (videoType == Point::Video) std::swap(alias, standIn);
  if (videoType == Point::HiTier) alias = AdManager::HITIER_INTERSTITIAL_adsCheck;
  Ad_Video_Interstitial* unit = AdManager::GetInterstitial(alias);
  return unit && unit->ID().empty() ? AdManager::GetInterstitial(standIn) : unit;
}

// Only Shown maps to CheckFailedEnum::none, and adCheck_LoadShow relies on that to set Shown. The
// default covers NotShownAfterLoad, where the ad is loaded but the check had no Show step.
std::pair<CheckFailedEnum, const char*> OutcomeOf(CheckTimeResult launch) {
  switch (launch) {
    case CheckTimeResult::Shown:
      return {CheckFailedEnum::none, "Check OK - Shown"};
    case CheckTimeResult::NotLoaded:
      return {CheckFailedEnum::AdWasNotLoaded, "Check OK - Ad was not loaded"};
    case CheckTimeResult::InstanceNull:
      return {CheckFailedEnum::ErrorInstanceNull, "Check OK - Ad is null"};
    default:
      return {CheckFailedEnum::ShowStepMissing, "Check OK - Not showing - ShowStep missing"};
  }
}

}  // namespace

CheckResults AdManager::AdCheck_SetScene(std::string newScene, Steps Checks) {
  // The exchange moves the old current scene into LAST_SCENE in one step. From HOME, a call with
  // GAMEPLAY leaves HOME as last and GAMEPLAY as current, and the check runs on "HOME_GAMEPLAY".
  LAST_SCENE = std::exchange(*CURRENT_SCENE, std::move(newScene));
  return AdCheck_ReCheck(Checks);
}

CheckResults AdManager::AdCheck_SetScene(std::string newScene, bool showAfterLoad) {
  return AdCheck_SetScene(std::move(newScene), showAfterLoad ? DefaultAdCheck : DontShowAdCheck);
}

CheckResults AdManager::AdCheck_SetToLastScene(Steps Checks) {
  // Going back swaps the two scenes. LAST_SCENE is copied into the argument first, because
  // AdCheck_SetScene overwrites it.
  return AdCheck_SetScene(*LAST_SCENE, Checks);
}

CheckResults AdManager::AdCheck_PreCheck(std::string newScene, Steps Checks) {
  return AdCheck_CustomCheck(*CURRENT_SCENE, std::move(newScene), Checks);
}

CheckResults AdManager::AdCheck_ReCheck(Steps Checks) {
  return AdCheck_CustomCheck(*LAST_SCENE, *CURRENT_SCENE, Checks);
}

// All the public checks end up here. Without a manager or a ready interstitial module, the check
// fails before its first step, but the event is still fired and the caller gets a result with
// Check and Shown false.
CheckResults AdManager::AdCheck_CustomCheck(std::string lastScene, std::string newScene,
                                            Steps Checks) {
  CheckResultsInternal check{lastScene + "_" + newScene, lastScene, newScene, {.Checks = Checks}};
  if (i() && AdModulesManager::IsReady(AdFormat::Interstitial)) return i()->adCheck(check);
  Fail(check, CheckFailedEnum::AdManagerNotInitialized, "Not Initialized Fail");
  return check.results;
}

bool AdManager::IsInterstitialCheckKey(const std::string& key) {
  return adsRCSettings().IsInterstitialCheckKey(key);
}

// Splits the key at its first underscore and tries each half as the wildcard: "HOME_WIN" also
// matches "ALL_WIN" or "HOME_ALL". A key without an underscore, or with nothing before it, matches
// only as it stands.
bool AdManager::IsInterstitialCheckKey_All(const std::string& key) {
  if (IsInterstitialCheckKey(key)) return true;
  const size_t split = key.find('_');
  if (split == 0 || split == std::string::npos) return false;
  const auto isListedWithout = [&key](const std::string& scene) {
    return !scene.empty() &&
           IsInterstitialCheckKey(Strings::Replace(key, scene, ADCHECK_ALL_SUFFIX));
  };
  return isListedWithout(key.substr(0, split)) || isListedWithout(key.substr(split + 1));
}

bool AdManager::IsInterstitialCheckAnyKey() {
  // A table that is absent counts the same as an empty one.
  const auto& table = adsRCSettings().intCheckDic;
  return table && table->Count() > 0;
}

AdsRCSettings::Levels AdManager::GetInterstitialCheckMin(const std::string& key) {
  return adsRCSettings().GetInterstitialCheckMin(key);
}

std::string AdManager::CheckTimeToString(CheckTimeResult result) {
  switch (result) {
    case CheckTimeResult::Shown:
      return "shown";
    case CheckTimeResult::NotLoaded:
      return "noVid";
    case CheckTimeResult::InstanceNull:
      return "null";
    default:
      return "noShow";
  }
}

// The order matters. HiTier comes first because Point and Time read its choice: Point may leave
// the table out for it, and Time picks its deadline by it. LoadShow comes last, as it acts on what
// the gates let through.
std::vector<std::string> AdManager::AdCheckOrder() const {
  return {"HiTier", "Point", "NoAds", "Time", "LoadShow"};
}

const std::map<std::string, AdManager::CheckDelegate>& AdManager::AdCheckDic() const {
  // One map serves every instance. The pointers are to virtual methods, so a subclass that
  // overrides a step is called through this same map.
  static const std::map<std::string, CheckDelegate> adCheckDic{
      {"HiTier", &AdManager::adCheck_HiTier},
      {"Point", &AdManager::adCheck_Point},
      {"NoAds", &AdManager::adCheck_NoAds},
      {"Time", &AdManager::adCheck_Time},
      {"LoadShow", &AdManager::adCheck_LoadShow}};
  return adCheckDic;
}

CheckResults AdManager::adCheck(CheckResultsInternal check) {
  for (const std::string& name : AdCheckOrder()) {
    if (!RunStep(name, check)) {
      // A broken step drops what the earlier steps had found: the caller gets a fresh result with
      // no unit, and with Check and Shown false.
      return {.Checks = check.results.Checks,
              .StepFailed = CheckFailedEnum::InternalError,
              .PointResult = Point::none};
    }
    if (check.Failed) break;
  }
  return check.results;
}

// Answers false when the step is broken. An unknown one is only skipped.
bool AdManager::RunStep(const std::string& name, CheckResultsInternal& check) {
  const auto step = AdCheckDic().find(name);
  const bool known = step != AdCheckDic().end();
  if (!known || !step->second) {
    ReportError(fmt::format("checkv2 failed, delegate {} {} Player gets no Ad, but can play", name,
                            known ? "is null" : "not found"));
    // A null entry in the map counts as broken and ends the check.
    return !known;
  }
  // An exception in a step costs the player an ad, not the game: it is logged with the stack and
  // turned into a failed check.
  try {
    (this->*step->second)(check);
    return true;
  } catch (const std::exception& error) {
    ReportError(
        fmt::format("checkv2 failed when performing step {}.\nPlayer gets no Ad, but can play. "
                    "Error and StackTrace below:\n{}\n{}",
                    name, error.what(), Log::StackText()));
    return false;
  }
}

void AdManager::adCheck_HiTier(CheckResultsInternal& check) {
  // A missing hi-tier unit is reported even when the step is switched off, but the check goes on
  // with the ordinary ads.
  Ad_Video* unit = GetInterstitial(HITIER_INTERSTITIAL_adsCheck);
  if (!unit) return ReportError("checkv2 failed, hitier instance is null");
  if (!check.Has(Steps::HiTier)) return;

  const AdsRCSettings& remote = adsRCSettings();
  // Loads here only when the hi-tier ads are active and no preloader looks after them.
  const bool loadsOnDemand =
      remote.InterstitialHiTierActive && !remote.HiTierInterstitialsPreloads().preload;
  if (unit->isLoaded() && IsInterstitialCheckKey_All(check.key)) {
    check.results.PointResult = Point::HiTier;
  } else if (check.Has(Steps::Load) && loadsOnDemand && IsInterstitialCheckAnyKey()) {
    // PointResult stays as it was, so this check goes on with an ordinary ad and the hi-tier one
    // can serve a later check.
    LoadFor(check.key, *unit);
  }
}

void AdManager::adCheck_Point(CheckResultsInternal& check) {
  const bool hiTier = check.results.IsHiTier();
  // A chosen hi-tier ad skips the table unless HiTierRespectPoint is set.
  if (!check.Has(Steps::Point) || (hiTier && !check.Has(Steps::HiTierRespectPoint))) return;
  const Point point = checkAdPoint(check);
  // For a hi-tier ad the table can only refuse: Static or Video leaves the choice at HiTier, while
  // none overwrites it and fails the check.
  if (!hiTier || point == Point::none) check.results.PointResult = point;
  if (point != Point::none) return;
  Explain(check.key + " Point Not Reached");
  Fail(check, CheckFailedEnum::PointFailed, "CheckPoint Failed");
}

void AdManager::adCheck_NoAds(CheckResultsInternal& check) {
  if (!check.Has(Steps::NoAds)) return;
  check.NoAdsStatus = NoAds();
  if (!NoAds()) return;
  // Restarts the waiting time at each check while no-ads is active, so a player who loses that
  // state does not meet an ad at once.
  UpdateAdDateTime(true);
  Explain(check.key + " NoAds is Active, we get no ads");
  Fail(check, CheckFailedEnum::NoAdsIsActive, "NoAds Failed");
}

void AdManager::adCheck_Time(CheckResultsInternal& check) {
  CheckResults& results = check.results;
  const double remaining = (Deadline(results.IsHiTier()) - DateTime::Now()).TotalSeconds();
  // Exactly 0 seconds left still counts as waiting. A deadline 30 seconds ahead fails the check,
  // and one that is a second past lets it through.
  if (!check.Has(Steps::Time) || remaining < 0) return;
  Explain(fmt::format("{} Time has not passed {} seconds remaning", check.key, remaining));
  // Uses the waiting time to load: the third argument is false, so nothing is shown, and the ad
  // can be ready for a later check.
  if (check.Has(Steps::LoadAfterNoTime)) {
    check.CheckTimeResult = LaunchInterstitial(results.PointResult, check.key, false);
  }
  results.VideoInstance = decideInterstitialInstance(results.PointResult);
  Fail(check, CheckFailedEnum::TimeHasNotYetPass, "Time Failed", AliasOf(results.VideoInstance));
}

void AdManager::adCheck_LoadShow(CheckResultsInternal& check) {
  CheckResults& results = check.results;
  // Without the Point step nobody has chosen a kind, so Video is taken, unless the hi-tier step
  // has made its choice.
  if (!check.Has(Steps::Point) && !results.IsHiTier()) results.PointResult = Point::Video;
  results.VideoInstance = decideInterstitialInstance(results.PointResult);
  // Set before the load, since Check tells that the gates were passed, whatever becomes of the ad.
  results.Check = true;
  const std::string alias = AliasOf(results.VideoInstance);
  if (!check.Has(Steps::Load)) {
    results.StepFailed = CheckFailedEnum::LoadStepMissing;
    return LaunchAdCheckEvent(check, "Did not lauch - Load check not enabled", alias);
  }

  check.CheckTimeResult =
      LaunchInterstitial(results.PointResult, check.key, check.Has(Steps::Show));
  Explain(check.key + " video instance used is " + alias);
  const auto [failure, status] = OutcomeOf(*check.CheckTimeResult);
  results.StepFailed = failure;
  results.Shown = failure == CheckFailedEnum::none;
  // The first-ad period ends only once an ad has been shown; a failed try leaves the first
  // deadline in force. This changes the flag alone, not the deadlines.
  if (results.Shown) SetIsFirstInterstitial(false);
  LaunchAdCheckEvent(check, status, alias);
}

CheckTimeResult AdManager::LaunchInterstitial(CheckPointResult videoType, const std::string& key,
                                              bool ShowAfterLoad) {
  Ad_Video* unit = decideInterstitialInstance(videoType);
  if (!unit) return CheckTimeResult::InstanceNull;

  const AdsRCSettings& remote = adsRCSettings();
  const PreloadRCSettings& preloads = videoType == Point::HiTier
                                          ? remote.HiTierInterstitialsPreloads()
                                          : remote.InterstitialPreloads();
  // With preloading on, a check that wants to show uses what is already there. A check that only
  // loads asks for the load in either case.
  if (!preloads.preload || !ShowAfterLoad) LoadFor(key, *unit);
  // The response to the load is not used; the state of the unit decides. A load that is still
  // running therefore gives NotLoaded, and its ad is left for a later check.
  if (!unit->isLoaded()) return CheckTimeResult::NotLoaded;
  if (!ShowAfterLoad) return CheckTimeResult::NotShownAfterLoad;

  Explain("Showing Interstitial Now");
  unit->SetMetadata(AdMetadata::NewShowMetadata(AdMetadata::ADSCHECK_SOURCE,
                                                AdMetadata::INTERSTITIALCHECK_CONCEPT, key));
  // A refusal by the unit is reported as NotLoaded too, and the loading screen is told to wait
  // only after the ad has started.
  if (!unit->Show()) return CheckTimeResult::NotLoaded;
  SetLoadingScreenToWait();
  return CheckTimeResult::Shown;
}

}  // namespace quillet
