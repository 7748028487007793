#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/Corvel/OstrelInitParameters.h"
#include "foundation/Corvel/OstrelLinker.h"

namespace quillet {

// A module, as the loader knows it: its link, and how to start it.
class OstrelInitializer {
 public:
  virtual ~OstrelInitializer() = default;

  virtual OstrelLinker Link() const = 0;
  // Must end, at once or later, with `parameters.Callback()`.
  virtual void Initialize(const OstrelInitParameters& parameters) = 0;

  // The first registration of a name wins.
  static void AttachToOstrelInitialization(const std::string& name,
                                           std::unique_ptr<OstrelInitializer> initializer);
};

struct ModuleDeclaration {
  std::string ScriptingSymbol;
  bool isRequiredOstrel = false;
  OstrelLinker::InitType Initialization = OstrelLinker::InitType::Initialize;
  std::string version = "??";
  std::vector<std::string> Dependencies;

  OstrelLinker LinkFor(std::string name) const;
};

// The usual way to declare a module. Its AttachToInitialization goes on the list of start-up hooks.
//
//   struct ShopInitializer : Module<ShopInitializer> {
//     static constexpr auto Name = "Shop";
//     ShopInitializer() : Module({.ScriptingSymbol = "OST_SHP", .Dependencies = {"PopUps"}}) {}
//     void Initialize(const OstrelInitParameters& parameters) override;
//   };
template <class Record>
class Module : public OstrelInitializer {
 public:
  using InitType = OstrelLinker::InitType;

  static void AttachToInitialization() {
    AttachToOstrelInitialization(Record::Name, std::make_unique<Record>());
  }
  OstrelLinker Link() const override { return declaration_.LinkFor(Record::Name); }
  void Initialize(const OstrelInitParameters& parameters) override { parameters.Callback(); }

 protected:
  explicit Module(ModuleDeclaration declaration) : declaration_(std::move(declaration)) {}

 private:
  ModuleDeclaration declaration_;
};

// The game flow's two modules, which many others depend on.
inline constexpr auto kDataLoadModule = "GameFlow: Data Load";
inline constexpr auto kStartGameModule = "GameFlow: Start Game";

}  // namespace quillet
