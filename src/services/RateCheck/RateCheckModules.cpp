/*
 * Starts the attached rate modules and reports when the last of them is ready. Attaching comes
 * first; InitializeModules then merges the modules into the settings and starts the active ones,
 * and each report returns through OnModuleReady, which compares the two lists of names.
 */
#include "services/RateCheck/RateCheckModules.h"

#include "foundation/trace/Trace.h"
#include "services/RateCheck/InAppRateManager.h"

namespace quillet {

void InAppRateModule::Initialize(const RateCheckModuleInitParameters& parameters) {
  InAppRateManager::Initialize(parameters.focusHelper);
  parameters.Callback();
}

void RateCheckModulesManager::AttachInitialization(std::unique_ptr<RateCheckModule> module) {
  modules->push_back(std::move(module));
}

void RateCheckModulesManager::InitializeModules(RateCheckModulesSettings settings, Action callback,
                                                std::shared_ptr<RateCheckAppFocusHelper> helper) {
  for (const auto& module : *modules) {
    // A link already in the settings wins over the module's own, so one listed as inactive stays
    // off.
    if (std::ranges::count(settings.Links, module->ModuleName(), &RateCheckLink::moduleName) == 0)
      settings.Links.push_back(module->Link());
  }
  ModulesReady->clear();
  ModulesToLoad->clear();
  for (const RateCheckLink& link : settings.Links) {
    if (link.active) ModulesToLoad->push_back(link.moduleName);
  }
  onAllReady = std::move(callback);
  // ModulesToLoad is complete before the first start, because a module may report ready inside
  // this call.
  for (const std::string& name : *ModulesToLoad)
    LoadSingleModule(name, {std::bind_front(OnModuleReady, name), helper});
  FinishIfAllReady();  // there may be none
}

void RateCheckModulesManager::LoadSingleModule(const std::string& name,
                                               const RateCheckModuleInitParameters& parameters) {
  const auto module = std::ranges::find(*modules, name, &RateCheckModule::ModuleName);
  // A link without an attached module counts as ready, or the callback would wait for it forever.
  if (module == modules->end()) return parameters.Callback();
  (*module)->Initialize(parameters);
}

void RateCheckModulesManager::OnModuleReady(const std::string& name) {
  if (std::ranges::count(*ModulesReady, name) > 0)
    Trace::LogErrorFormat("RateCheck: Module {} is repeated", name);
  ModulesReady->push_back(name);
  FinishIfAllReady();
}

void RateCheckModulesManager::FinishIfAllReady() {
  // With two active links, the first report stops here at 1 < 2 and the second goes on.
  if (ModulesReady->size() < ModulesToLoad->size()) return;
  AllModulesFinished = true;
  CallOnce(*onAllReady);
}

}  // namespace quillet
