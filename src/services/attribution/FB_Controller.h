#pragma once

#include "foundation/Corvel/OstrelInitializer.h"
#include "platform/engine/PerRun.h"

namespace quillet {

struct AdInfo;

// Starts the social network's SDK, and tells it of each activation of the app and each paid ad.
class FB_Controller : public Component {
 public:
  static void LogAdImpression(const std::string& id, const AdInfo& info);
  static void LogAchieveLevelEvent(float level);

  void OnStart() override;
  void OnPause(bool paused) override;

 private:
  static void ActivateFirst();

  static inline PerRun<bool> firstInit;
};

struct FBInitializer : Module<FBInitializer> {
  static constexpr auto Name = "FBInit";
  FBInitializer()
      : Module({.ScriptingSymbol = "OST_FBI",
                .Initialization = InitType::Initialize_SDK,
                .version = "17.0.1"}) {}
  void Initialize(const OstrelInitParameters& parameters) override {
    parameters.gameObject->Add<FB_Controller>();
    parameters.Callback();
  }
};

}  // namespace quillet
