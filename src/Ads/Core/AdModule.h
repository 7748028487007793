#pragma once

#include <memory>
#include <vector>

#include "Ads/Core/AdConfig.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Resources.h"

namespace quillet {

class AdManager;
class AdModule;
struct AdModulesContext;

// Modules start group by group, in this order. The first group never starts.
BOOST_DEFINE_ENUM_CLASS(AdModuleType, NoInit, MediationExtra, AdFormat, Extras1, Extras2)

// The registry's entry for one module, from its settings record or from the module itself.
struct AdModuleLink {
  static constexpr int kDefaultOrder = 10;

  std::shared_ptr<AdModule> module;
  std::string moduleName;
  bool active = true;
  int order = kDefaultOrder;  // within its group
  AdModuleType type = AdModuleType::NoInit;
  int64_t updatedAt = 0;
  bool outdated = false;

  DateTime UpdatedAt() const { return DateTime::FromBinary(updatedAt); }

  QUILLET_RECORD(AdModuleLink, (), moduleName, active, order, type, updatedAt, outdated);
};

// What a module is given along with a question. It is cheap to copy, and a copy may be kept.
template <class... Answer>
struct AdModuleParameters {
  using RecordLoader = std::function<void(std::string name, Action deliver)>;

  AdManager* ManagerInstance = nullptr;
  std::function<void(Answer...)> Callback;  // only its first call counts
  std::shared_ptr<AdModulesContext> Context;
  RecordLoader loader;

  // Calls back with the record, or with null. If that throws, the module has given an empty answer.
  template <class Record>
  void LoadScriptable(std::string name, std::function<void(std::shared_ptr<Record>)> loaded) const {
    const Action deliver = [name, loaded, answer = Callback] {
      try {
        loaded(Resources::Load<Record>(name));
      } catch (const std::exception&) {
        answer(Answer{}...);
        throw;
      }
    };
    loader ? loader(name, deliver) : deliver();
  }
};
using AdModuleInitParameters = AdModuleParameters<>;
using AdModuleInitParametersPreInit = AdModuleParameters<std::vector<AdConfig*>>;

// One piece of the ad layer, which the registry starts once the mediation SDK is up.
class AdModule {
 public:
  virtual ~AdModule() = default;

  // For when the settings record has no link of this name.
  const AdModuleLink& Link() const { return link_; }
  // Both must end, at once or later, with `parameters.Callback`.
  virtual void Initialize(const AdModuleInitParameters& parameters) = 0;
  virtual void GetAdUnitID(const AdModuleInitParametersPreInit& parameters) {
    parameters.Callback({});
  }

 protected:
  AdModule(std::string name, AdModuleType type, int order = AdModuleLink::kDefaultOrder)
      : link_{.moduleName = std::move(name),
              .order = order,
              .type = type,
              .updatedAt = DateTime::Now().ToBinary()} {}

 private:
  AdModuleLink link_;
};

}  // namespace quillet
