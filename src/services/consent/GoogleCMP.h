#pragma once

#include <functional>
#include <string>

#include "platform/engine/PerRun.h"
#include "platform/engine/Signal.h"
#include "services/consent/OstrelUMPData.h"

namespace quillet {

// The game's way into the consent platform. Whatever thread the library answers on, the callbacks
// run on the main thread, and each call ends in one success or one error.
class GoogleCMP {
 public:
  using OnSuccess =
      std::function<void(const std::string& log, bool wasPopUp, const OstrelUMPData&)>;
  using OnError = std::function<void(int code, const std::string& text)>;
  using OnReady = std::function<void(bool wasPopUp)>;

  static constexpr int kNotSet = -1;
  static inline PerRun<int> DebugEEA{kNotSet};
  static inline PerRun<int> DebugUnderAgeOfConsent{kNotSet};

  static void RunCMPConsent(OnSuccess onSuccess, OnError onError, OnReady onReady, Action onWaiting,
                            int underAgeOfConsent = kNotSet);
  static void SettingsPrivacyButtonClicked(OnSuccess onSuccess, OnError onError);

  static bool IsGDPR();
  static bool IsPrivacySettingsButtonRequired();
  static int GetMajorWebviewVersion();  // -1 when it cannot be told
  static void Debug_ResetConsent();
};

}  // namespace quillet
