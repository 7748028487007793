/*
 * Defines what a rate module must offer and the static manager that starts such modules. A module
 * describes itself with a link, and the manager matches links to modules by name alone. Each
 * module gets a callback and the shared focus helper, and has to call the callback for startup to
 * end. The manager's state is static and lasts for one run.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/DateTime.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Record.h"
#include "services/RateCheck/RateCheckAppFocusHelper.h"

// The ways of asking for a rating, each a small module, and their registry.
namespace quillet {

class RateCheckModule;

// The name must equal the module's ModuleName() exactly, and active decides whether the module is
// started.
struct RateCheckLink {
  std::string moduleName;
  bool active = false;
  int64_t updatedAt = 0;
  bool outdated = false;
  QUILLET_RECORD(RateCheckLink, (), moduleName, active, updatedAt, outdated);
};

struct RateCheckModulesSettings {
  std::vector<RateCheckLink> Links;  // a module that is not listed brings its own
  QUILLET_RECORD(RateCheckModulesSettings, (), Links);
};

struct RateCheckModuleInitParameters {
  Action Callback;  // reports the module ready
  std::shared_ptr<RateCheckAppFocusHelper> focusHelper;
};

class RateCheckModule {
 public:
  // Virtual because the registry deletes modules through a pointer to this base.
  virtual ~RateCheckModule() = default;

  virtual std::string ModuleName() const = 0;
  virtual bool IsActive() const { return true; }
  // Stamps the link with the current time; outdated keeps its default of false.
  RateCheckLink Link() const { return {ModuleName(), IsActive(), DateTime::Now().ToBinary()}; }
  virtual void Initialize(const RateCheckModuleInitParameters& parameters) = 0;
};

struct InAppRateModule : RateCheckModule {
  std::string ModuleName() const override { return "InAppRate"; }
  void Initialize(const RateCheckModuleInitParameters& parameters) override;
};

// Has nothing to prepare, so it reports ready before Initialize returns.
struct OldRateModule : RateCheckModule {
  std::string ModuleName() const override { return "OldRate"; }
  void Initialize(const RateCheckModuleInitParameters& parameters) override {
    parameters.Callback();
  }
};

class RateCheckModulesManager {
 public:
  static constexpr char prefsPathFromResources[] = "RateModules";
  // Set just before the final callback runs, so that the callback already sees it as true.
  static inline PerRun<bool> AllModulesFinished;

  static void AttachInitialization(std::unique_ptr<RateCheckModule> module);
  // Starts the module of each active link, and calls back when all are ready.
  static void InitializeModules(RateCheckModulesSettings settings, Action callback,
                                std::shared_ptr<RateCheckAppFocusHelper> helper);

 private:
  static void LoadSingleModule(const std::string& name,
                               const RateCheckModuleInitParameters& parameters);
  static void OnModuleReady(const std::string& name);
  static void FinishIfAllReady();

  // Owns the attached modules; one attached after InitializeModules has run is not started by that
  // call.
  static inline PerRun<std::vector<std::unique_ptr<RateCheckModule>>> modules;
  static inline PerRun<std::vector<std::string>> ModulesToLoad;
  static inline PerRun<std::vector<std::string>> ModulesReady;
  static inline PerRun<Action> onAllReady;
};

}  // namespace quillet
