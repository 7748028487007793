/*
 * Asks the ad modules for their unit IDs and starts them group by group, with the answers coming
 * back through callbacks. AttachInitialization ties module objects to the entries of the settings
 * record, and the later steps read those entries, so modules have to be attached first.
 * InitializeModules works from the shared ModulesContext, so CreateContext must run before it.
 * Finished modules are noted in that context, where IsReady looks them up. A module that throws
 * while starting is logged and counted as finished, so the others still get their turn.
 */
#include "Ads/Core/AdModulesManager.h"

#include <algorithm>

#include "Ads/AdManager.h"
#include "Ads/Core/AdKeysRCSettings.h"
#include "foundation/trace/Trace.h"
#include "platform/engine/Log.h"

namespace quillet {

namespace {

constexpr double kPollSeconds = 0.1;
constexpr double kSlowSeconds = 5;
constexpr double kVerySlowSeconds = 60;

// Gathers the modules' answers, which may come in any order.
struct IdCollector {
  AdModulesManager::UnitIDs ids;
  // Must equal the number of modules asked before the first answer comes in, because the callback
  // runs inside the answer that brings it to zero.
  size_t pending = 0;
  std::function<void(AdModulesManager::UnitIDs)> callback;

  void Take(const std::vector<AdConfig*>& configs) {
    for (AdConfig* config : configs) {
      if (config->Alias.empty()) continue;
      // Merged before the ID is read, so that the keys' values are taken into account.
      config->Merge(AdManager::adKeys().GetKey(config->Alias));
      const std::string& id = config->Real_AdUnitID();
      // Empty IDs and repeats are dropped and the order of arrival is kept: with `a` held, the
      // answers `a` and `b` leave `a, b`.
      if (!id.empty() && std::ranges::count(ids, id) == 0) ids.push_back(id);
    }
    if (--pending == 0) callback(ids);
  }
};

auto LoaderOf(AdManager& manager) {
  return std::bind_front(&AdManager::ScriptableObjectLoader, &manager);
}

// Answers whether the module got through the step.
bool Try(const AdModuleLink& link, const Action& step) {
  try {
    // Only what is thrown during this call is caught, not what a module does later in a callback.
    step();
    return true;
  } catch (const std::exception& error) {
    Trace::LogErrorFormat("Ads: Modules {} failed to initialize {}\nStackTrace: {}",
                          link.moduleName, error.what(), Log::StackText());
    return false;
  }
}

std::vector<AdModuleLink> LinksOfGroup(std::vector<AdModuleLink> links, AdModuleType group) {
  std::erase_if(links,
                [&](const AdModuleLink& link) { return !link.active || link.type != group; });
  // The sort is stable, so modules of equal order keep their place in the list. A, B and C with
  // orders 10, 5 and 10 start as B, A, C.
  std::ranges::stable_sort(links, {}, &AdModuleLink::order);
  return links;
}

void WarnIfSlow(const std::string& name, double seconds) {
  if (seconds <= kSlowSeconds) return;
  Trace::LogWarningFormat("Ads: AdModule {} is taking longer than expected to initialize", name);
  if (seconds <= kVerySlowSeconds) return;
  Trace::LogWarningFormat("Ads: AdModule {} is taking much longer than expected to initialize",
                          name);
}

}  // namespace

std::string_view AdModulesContext::ModuleOf(AdFormat format) {
  // Indexed by the enum's value, so the entries must keep the order of AdFormat and match the
  // modules' registered names.
  constexpr std::string_view kByFormat[] = {"Banner", "Interstitial", "Rewardeds", "AppOpenAds"};
  return kByFormat[static_cast<int>(format)];
}

bool AdModulesContext::IsModulePresent(std::string_view name) const {
  const auto link = std::ranges::find(TotalList, name, &AdModuleLink::moduleName);
  return link != TotalList.end() && link->active;
}

bool AdModulesContext::IsInitialized(std::string_view name) const {
  return IsModulePresent(name) && std::ranges::count(InitializedList, name) > 0;
}

bool AdModulesManager::IsReady(AdFormat format) {
  // Null until CreateContext has run, and then no format is ready.
  const AdModulesContext* context = ModulesContext->get();
  return context && context->IsInitialized(AdModulesContext::ModuleOf(format)) &&
         AdManager::Initialized();
}

void AdModulesManager::AttachInitialization(std::shared_ptr<AdModule> module) {
  if (!*_mySettings) _mySettings = Resources::Load<AdModulesSettings>(prefsPathFromResources);
  if (!*_mySettings) return;
  std::vector<AdModuleLink>& links = (*_mySettings)->Links;
  auto link = std::ranges::find(links, module->Link().moduleName, &AdModuleLink::moduleName);
  // The settings' entry wins over the module's own link, which is added only if the name is new.
  // The iterator is taken from `insert` because the old one is no longer valid.
  if (link == links.end()) link = links.insert(link, module->Link());
  link->module = std::move(module);
}

void AdModulesManager::CollectAdUnitIDs(const AdModulesSettings& settings, AdManager& manager,
                                        std::function<void(UnitIDs)> callback) {
  const auto context = std::make_shared<AdModulesContext>(AdModulesContext{false, settings.Links});
  std::vector<AdModuleLink> asked = settings.Links;
  std::erase_if(asked, [](const AdModuleLink& link) {
    return !link.active || link.type == AdModuleType::NoInit || !link.module;
  });
  // With no one to ask, no answer would ever bring the count to zero, so the callback runs here.
  if (asked.empty()) return callback({});

  const auto collector = std::make_shared<IdCollector>(IdCollector{{}, asked.size(), callback});
  for (const AdModuleLink& link : asked) {
    // Each module has its own flag, so a second answer from it cannot use up another module's
    // place in the count.
    const auto answer = [collector,
                         answered = std::make_shared<bool>()](std::vector<AdConfig*> configs) {
      if (!std::exchange(*answered, true)) collector->Take(configs);
    };
    const AdModuleInitParametersPreInit parameters{&manager, answer, context, LoaderOf(manager)};
    // A module that throws gives an empty answer, which is ignored if it had already answered.
    if (!Try(link, [&] { link.module->GetAdUnitID(parameters); })) answer({});
  }
}

void AdModulesManager::CreateContext(const AdModulesSettings& settings, bool offline) {
  ModulesContext = std::make_shared<AdModulesContext>(AdModulesContext{offline, settings.Links});
}

Routine AdModulesManager::InitializeModules(Ref<AdManager> manager, Action callback) {
  using enum AdModuleType;
  static constexpr AdModuleType kGroups[] = {MediationExtra, AdFormat, Extras1, Extras2};
  for (const AdModuleType group : kGroups) {
    std::vector<RoutineHandle> starts;
    for (const AdModuleLink& link : LinksOfGroup((*ModulesContext)->TotalList, group)) {
      // The modules of one group run side by side, and the next group starts only after all of
      // them have finished.
      starts.push_back(StartTask(StartModule(link, manager)));
    }
    for (RoutineHandle& start : starts) {
      if (start) co_await start;
    }
  }
  // Set before the callback, which can then rely on it.
  AllModulesFinished = true;
  callback();
}

// The link is taken by value because the routine can outlive the caller's list.
Routine AdModulesManager::StartModule(AdModuleLink link, Ref<AdManager> manager) {
  // A link without a module object has nothing to wait for and still ends up in InitializedList.
  const auto finished = std::make_shared<bool>(!link.module);
  if (link.module) {
    const AdModuleInitParameters parameters{manager, [finished] { *finished = true; },
                                            ModulesContext, LoaderOf(*manager)};
    if (!Try(link, [&] { link.module->Initialize(parameters); })) *finished = true;
  }
  // The clock starts after Initialize has returned, and a module that answered at once skips the
  // wait. An answer after 0.25 seconds is noticed at about 0.3. Slowness only brings warnings and
  // does not end the wait.
  for (const double start = Time::Real(); !*finished;) {
    co_await RealSeconds(kPollSeconds);
    WarnIfSlow(link.moduleName, Time::Real() - start);
  }
  (*ModulesContext)->InitializedList.push_back(link.moduleName);
}

}  // namespace quillet
