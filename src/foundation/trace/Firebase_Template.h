#pragma once

#include <string>

#include "foundation/Corvel/OstrelInitializer.h"
#include "platform/engine/PerRun.h"

namespace quillet {

// Starts the cloud SDK, and holds every call into it back until that has succeeded.
class Firebase_Template : public Component {
 public:
  enum class FirebaseInitEnum { NotInitialized, Initializing, Initialized };

  // Runs the action on the main thread, in order, once the SDK is there. Safe from any thread.
  static void DoFirebaseAction(Action act);

  static inline PerRun<std::string> FirebaseApp;
  static inline PerRun<bool> DependenciesValid;
  static inline PerRun<bool> DependenciesFailed;
  // Fired once, a little after a successful check, if anybody listens.
  static inline PerRun<Signal<>> OnDependenciesValid;

  // Calls back a little after the check has answered, whatever the answer.
  void Initialize(Action callback);
  void Update() override;
  double IdleSeconds() const override;

 private:
  Routine AfterCheck(int status, Action callback);

  FirebaseInitEnum isInitialized = FirebaseInitEnum::NotInitialized;
};

struct Firebase_TemplateInitializer : Module<Firebase_TemplateInitializer> {
  static constexpr auto Name = "Firebase";
  Firebase_TemplateInitializer()
      : Module({.ScriptingSymbol = "OST_FRB",
                .Initialization = InitType::Initialize_SDK,
                .version = "2"}) {}
  void Initialize(const OstrelInitParameters& parameters) override {
    parameters.gameObject->Add<Firebase_Template>().Initialize(parameters.Callback);
  }
};

}  // namespace quillet
