/*
 * Asks a header-bidding partner for a bid when an ad unit starts, and hands the answer to the
 * mediation as a local extra parameter. The format modules register a request function, wrapped by
 * ExtraFor, as the create extra of their format. ResolveAmazonMediationExtra runs it for a unit
 * and calls done after an answer, a refusal or an exception, so the unit can go on. The core
 * module stores the settings and starts the set-up, which the banner module waits for before it
 * registers its slot groups.
 */
#include "Ads/Modules/AmazonExtras/AmazonExtras.h"

#include <algorithm>
#include <set>

#include "Ads/AdManager.h"
#include "Ads/Core/AdMediationExtraManager.h"
#include "Ads/Core/AdModulesManager.h"
#include "Ads/Modules/AmazonExtras/AdSettings_AmazonExtras.h"
#include "foundation/trace/Trace.h"
#include "platform/engine/Service.h"
#include "platform/services/HeaderBidding.h"

namespace quillet {

namespace {

using Settings = AdSettings_AmazonExtras;
// Sends the request for a unit's bid, or answers false when the unit has no slot.
using Request = bool (*)(const std::string& alias, HeaderBidding::Answer answer);

constexpr double kSetUpPollSeconds = 0.1;

PerRun<std::set<std::string>> askedBanners;  // each alias is asked for once a run

bool IsPresent(const AdModuleInitParameters& parameters, AdFormat format) {
  return parameters.Context->IsModulePresent(AdModulesContext::ModuleOf(format));
}

// An alias that is not listed gives a default-made slot instead of an error, so callers test the
// resolved id for empty. If an alias is listed twice, the first entry wins.
template <class Slot>
Slot SlotOf(const std::vector<Slot>& slots, const std::string& alias) {
  const auto found = std::ranges::find(slots, alias, &Slot::Alias);
  return found == slots.end() ? Slot{} : *found;
}

std::string GenerateSlotGroupName(const std::string& alias) { return "SmartAmazonBanner_" + alias; }

// Registers the 320x50 and 728x90 sizes under one group name. An empty id is logged and left out,
// so the group can hold fewer than two slots.
void GenerateSlotGroup(const BannerIDWrapper& banner) {
  std::vector<HeaderBidding::Slot> slots;
  const auto add = [&](HeaderBidding::Slot slot, const char* idName) {
    if (!slot.id.empty()) return slots.push_back(std::move(slot));
    Trace::LogErrorFormat("Ads: Amazon: SlotGroup error empty {} for {}", idName, banner.Alias);
  };
  add({320, 50, banner.RealUUID()}, "ID");
  add({728, 90, banner.RealUUID728()}, "ID728");
  Service<HeaderBidding>().AddSlotGroup(GenerateSlotGroupName(banner.Alias), slots);
}

// Required throws when there are no settings. The catch keeps that from ending
// AddBannerExtraOnceSetUp before it has registered the banner extra.
void GenerateSlotGroups() {
  try {
    std::ranges::for_each(Settings::Required().AmazonBannersUUIDs, GenerateSlotGroup);
  } catch (const std::exception& error) {
    Trace::LogErrorFormat("Ads: Amazon: Error en SlotGroup {}", error.what());
  }
}

bool AmazonExtrasBanner(const std::string& alias, HeaderBidding::Answer answer) {
  // The alias is marked before its slot is looked up, so a later call is refused whatever the
  // first one led to.
  if (!askedBanners->insert(alias).second) return false;
  const BannerIDWrapper slot = SlotOf(Settings::Required().AmazonBannersUUIDs, alias);
  if (slot.RealUUID().empty() || slot.RealUUID728().empty()) return false;
  Trace::Report("Amazon Banner Loading...");
  Service<HeaderBidding>().RequestBanner(GenerateSlotGroupName(alias),
                                         [answer](const HeaderBidding::Bid& bid) {
                                           if (bid.made) Trace::Report("Banner Set AmazonResponse");
                                           answer(bid);
                                         });
  return true;
}

bool AmazonExtrasInterstitial(const std::string& alias, HeaderBidding::Answer answer) {
  const InterstitialIDWrapper slot = SlotOf(Settings::Required().AmazonInterstitialUUIDs, alias);
  const std::string id = slot.RealUUID();
  if (id.empty()) return false;
  if (slot.IsVideo) {
    Service<HeaderBidding>().RequestVideo({slot.VideoSize.X, slot.VideoSize.Y, id}, answer);
  } else {
    Service<HeaderBidding>().RequestInterstitial(id, answer);
  }
  return true;
}

bool AmazonExtrasRewarded(const std::string& alias, HeaderBidding::Answer answer) {
  const RewardedIDWrapper slot = SlotOf(Settings::Required().AmazonRewardedlUUIDs, alias);
  const std::string id = slot.RealUUID();
  if (id.empty()) return false;
  Service<HeaderBidding>().RequestVideo({slot.VideoSize.X, slot.VideoSize.Y, id}, answer);
  return true;
}

// The request's result settles who calls done: true means the partner's answer will, through
// handOn, while false or an exception means that nobody else will, so it is called here. Set-up is
// asked for but not waited for; a unit that comes too early goes on without a bid.
void ResolveAmazonMediationExtra(Request request, Ad_Video& unit, Action done) {
  if (AdManager* manager = AdManager::i()) manager->AmazonSetUp();
  if (!AdManager::IsAmazonSetUp || !AdManager::USE_AMAZON) return done();

  // Format and id are copied because the answer may come after this function has returned; the
  // unit itself is not captured.
  const auto handOn = [format = unit.Format(), id = unit.ID(),
                       done](const HeaderBidding::Bid& bid) {
    const char* key = bid.made ? "amazon_ad_response" : "amazon_ad_error";
    Service<AdMediation>().SetLocalExtraParameter(format, id, key, bid.payload);
    done();
  };
  try {
    if (request(unit.Alias(), handOn)) return;
  } catch (const std::exception& error) {
    const char* prefix = unit.Format() == AdFormat::Interstitial ? "Ads: Amazon: " : "";
    Trace::LogErrorFormat("{}Could Not load Amazon ad: {}Alias: {}", prefix, error.what(),
                          unit.Alias());
  }
  done();
}

AdMediationExtraManager::ExtraDelegate ExtraFor(Request request) {
  return std::bind_front(ResolveAmazonMediationExtra, request);
}

// The groups come before the extra, since AmazonExtrasBanner requests a bid by group name and may
// be called as soon as it is registered.
Routine AddBannerExtraOnceSetUp() {
  while (!AdManager::IsAmazonSetUp) co_await RealSeconds(kSetUpPollSeconds);
  GenerateSlotGroups();
  AdMediationExtraManager::AddExtraBannerCreate(ExtraFor(AmazonExtrasBanner));
}

}  // namespace

void AmazonExtrasModule::Initialize(const AdModuleInitParameters& parameters) {
  if (!IsPresent(parameters, AdFormat::Interstitial) && !IsPresent(parameters, AdFormat::Banner)) {
    return parameters.Callback();
  }
  parameters.LoadScriptable<Settings>(Settings::pathFromResources, [parameters](auto record) {
    // Stored first, so that any later SettingsInstance call finds this record and does not load
    // another.
    Settings::Initialize(record);
    parameters.ManagerInstance->AmazonSetUp();
    parameters.Callback();
  });
}

// The callback does not wait for the partner: the polling goes on in its own task, so a slow
// set-up does not hold this module's initialisation up.
void AmazonExtrasBannerModule::Initialize(const AdModuleInitParameters& parameters) {
  if (!IsPresent(parameters, AdFormat::Banner)) return parameters.Callback();
  parameters.LoadScriptable<Settings>(Settings::pathFromResources, [parameters](auto) {
    StartTask(AddBannerExtraOnceSetUp());
    parameters.Callback();
  });
}

// Needs no wait for the set-up, because ResolveAmazonMediationExtra checks it for each unit.
void AmazonExtrasInterstitialModule::Initialize(const AdModuleInitParameters& parameters) {
  if (IsPresent(parameters, AdFormat::Interstitial)) {
    AdMediationExtraManager::AddExtraInterstitialCreate(ExtraFor(AmazonExtrasInterstitial));
  }
  parameters.Callback();
}

void AmazonExtrasRewardedModule::Initialize(const AdModuleInitParameters& parameters) {
  if (IsPresent(parameters, AdFormat::Rewarded)) {
    AdMediationExtraManager::AddExtraRewardedCreate(ExtraFor(AmazonExtrasRewarded));
  }
  parameters.Callback();
}

}  // namespace quillet
