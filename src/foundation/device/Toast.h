/*
 * Shows a short native message through OstrelDeviceUtils, and declares the module for it, which
 * asks for no initialization since ShowToast is static and keeps no state.
 */
#pragma once

#include "foundation/device/OstrelDeviceUtils.h"

namespace quillet {

struct Toast {
  static void ShowToast(const std::string& toastText) {
    OstrelDeviceUtils::ShowNativeToast(toastText);
  }
};

struct ToastInitializer : Module<ToastInitializer> {
  static constexpr auto Name = "Toast";
  ToastInitializer()
      : Module({.ScriptingSymbol = "OST_TST",
                .Initialization = InitType::NoInitialization,
                .version = "2.0"}) {}
};

}  // namespace quillet
