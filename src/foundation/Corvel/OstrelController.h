#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/Corvel/OstrelContext.h"
#include "foundation/Corvel/OstrelInitializer.h"
#include "foundation/Corvel/StartUpWatchdog.h"

namespace quillet {

enum class OstrelLoadMode {
  Parallel,   // every module that may start, each frame
  Serial,     // by order, each after the one before is ready
  Staggered,  // by order, one a frame
};
BOOST_DESCRIBE_ENUM(OstrelLoadMode, Parallel, Serial, Staggered)

struct OstrelControllerSettings {
  OstrelLoadMode loadMode = OstrelLoadMode::Parallel;
  std::vector<OstrelLinker> Links;  // a module that is not listed brings its own link

  QUILLET_RECORD(OstrelControllerSettings, (), loadMode, Links);
};

// The module loader. It starts the registered modules in the order of their dependencies, and
// removes itself once all are ready. Its node stays, with what the modules have added to it.
class OstrelController : public Component {
 public:
  static constexpr auto prefsPathFromResources = "OstrelControllerSettings";
  static constexpr auto StartGameOstrelName = kStartGameModule;

  static void AttachInitialization(const std::string& name,
                                   std::unique_ptr<OstrelInitializer> initializer);
  // Throws until the loader has loaded them.
  static const OstrelControllerSettings& mySettings();

  static bool RequiredOstrelsReady() { return OstrelContext::i()->RequiredOstrelsReady; }
  static bool AllOstrelsFinished() { return OstrelContext::i()->AllOstrelsFinished; }
  static bool OstrelExist(std::string_view name) { return OstrelContext::IsOstrelPresent(name); }
  static OstrelLinker* GetOstrelLink(std::string_view name) {
    return OstrelContext::GetOstrelLinker(name);
  }

  static inline PerRun<bool> Initializing;
  static inline PerRun<bool> GameStarted;
  static inline PerRun<bool> LoadingSDK;

  void OnStart() override;
  void Update() override;
  double IdleSeconds() const override;

 private:
  Routine LoadOwnSettings();
  void BuildContext(std::shared_ptr<OstrelControllerSettings> settings);
  Routine LoadModules(OstrelLoadMode mode);
  static OstrelLinker* NextByOrder();

  void StartModule(const OstrelLinker& link);
  OstrelInitParameters ParametersFor(const std::string& name);
  static Routine ScriptableObjectLoader(std::string path, std::string name, Action load,
                                        Action deliver);
  void OnStatus(const std::string& name, OstrelInitStatus status);
  void MarkReady(const OstrelLinker& link);
  void Finish();

  StartUpWatchdog watchdog_;
};

}  // namespace quillet
