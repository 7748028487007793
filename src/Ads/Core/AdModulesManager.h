#pragma once

#include "Ads/Core/AdModule.h"
#include "platform/engine/PerRun.h"
#include "platform/services/AdMediation.h"

namespace quillet {

struct AdModulesSettings {
  std::vector<AdModuleLink> Links;
  QUILLET_RECORD(AdModulesSettings, (), Links);
};

// What the modules of one start-up know of each other.
struct AdModulesContext {
  bool OfflineInit = false;
  std::vector<AdModuleLink> TotalList;
  std::vector<std::string> InitializedList;  // in the order in which they finished

  static std::string_view ModuleOf(AdFormat format);

  bool IsModulePresent(std::string_view name) const;
  bool IsInitialized(std::string_view name) const;
};

// The ad layer's own small module loader. It asks the modules for their ad-unit ids before the SDK
// starts, and starts them after it, group by group. A module that throws counts as finished.
class AdModulesManager {
 public:
  using UnitIDs = std::vector<std::string>;

  static constexpr char prefsPathFromResources[] = "AdModules";

  static inline PerRun<std::shared_ptr<AdModulesContext>> ModulesContext;  // null at first
  static inline PerRun<bool> AllModulesFinished;

  static void AttachInitialization(std::shared_ptr<AdModule> module);

  // Answers each id once, with the remote changes applied.
  static void CollectAdUnitIDs(const AdModulesSettings& settings, AdManager& manager,
                               std::function<void(UnitIDs)> callback);
  static void CreateContext(const AdModulesSettings& settings, bool offline);
  static Routine InitializeModules(Ref<AdManager> manager, Action callback);

  // The SDK has started, and so has that format's module.
  static bool IsReady(AdFormat format);

 private:
  static Routine StartModule(AdModuleLink link, Ref<AdManager> manager);

  // Held so that the facade later loads the very record that the modules were attached to.
  static inline PerRun<std::shared_ptr<AdModulesSettings>> _mySettings;
};

}  // namespace quillet
