#pragma once

#include "foundation/Corvel/OstrelInitializer.h"

namespace quillet {

// Holds the keys of a tool for store pictures. The running game does nothing with them.
class ScreenshotCapture : public Component {
 public:
  int screenshotKey = 0;
  int consoleKey = 0;
  bool capturing = false;
};

struct ScreenShooterInitializer : Module<ScreenShooterInitializer> {
  static constexpr auto Name = "EditorScreenshooter";
  ScreenShooterInitializer()
      : Module({.ScriptingSymbol = "OST_ESS",
                .isRequiredOstrel = true,
                .Initialization = InitType::Initialize_SDK,
                .version = "1.0.0"}) {}
  void Initialize(const OstrelInitParameters& parameters) override {
    parameters.gameObject->Add<ScreenshotCapture>();
    parameters.Callback();
  }
};

}  // namespace quillet
