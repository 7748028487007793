#pragma once

#include "foundation/Corvel/OstrelInitializer.h"
#include "foundation/device/OstrelAndroidUtils.h"

namespace quillet {

// Brings work from other threads to the main thread, and fronts the device library.
class OstrelDeviceUtils : public Component {
 public:
  static bool IsMainThread();
  // At once on the main thread; from any other, in order, at the next frame.
  static void EnsureMainThread(Action action);
  // An action that is queued by a queued action runs in the same frame.
  static void ThreadDispatcher_Enqueue(Action action);

  static bool isEuUser() { return OstrelAndroidUtils::isEuUser(); }
  static void ShowNativeToast(const std::string& msg) { OstrelAndroidUtils::ShowAndroidToast(msg); }
  static int GetOSLevel() { return OstrelAndroidUtils::GetAndroidSDKLevel(); }
  static void LaunchNativeRate() { OstrelAndroidUtils::LaunchAndroidRate(); }
  // The device's dialog has no title.
  static void ShowNativeDialog(const std::string& title, const std::string& desc,
                               const std::string& positiveButtonName,
                               const std::string& negativeButtonName,
                               const std::string& neutralButtonName,
                               std::function<void(int)> onClickEvent);

  void Update() override;
  double IdleSeconds() const override;
  void OnDestroyed() override;
};

struct OstrelDeviceUtilsInitializer : Module<OstrelDeviceUtilsInitializer> {
  static constexpr auto Name = "Device Utils";
  OstrelDeviceUtilsInitializer() : Module({.ScriptingSymbol = "OST_DEVU"}) {}
  void Initialize(const OstrelInitParameters& parameters) override {
    parameters.gameObject->Add<OstrelDeviceUtils>();
    parameters.Callback();
  }
};

}  // namespace quillet
