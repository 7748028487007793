#pragma once

#include "foundation/Corvel/OstrelInitializer.h"
#include "platform/engine/Application.h"

namespace quillet {

// Tells crash reporting who is playing, on what, and when the app is left or short of memory.
class CrashlyticsOstrelManager : public Component {
 public:
  void OnStart() override;
  void OnFocus(bool focused) override;

 private:
  static Routine SendUserInfo();
  static void OnMemoryUsage(Application::MemoryUsage usage);
};

struct CrashlyticsInitializer : Module<CrashlyticsInitializer> {
  static constexpr auto Name = "Crashlytics";
  CrashlyticsInitializer()
      : Module({.ScriptingSymbol = "OST_CSH", .version = "1.1", .Dependencies = {"Firebase"}}) {}
  void Initialize(const OstrelInitParameters& parameters) override {
    parameters.gameObject->Add<CrashlyticsOstrelManager>();
    parameters.Callback();
  }
};

}  // namespace quillet
