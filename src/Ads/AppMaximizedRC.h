#pragma once

#include "foundation/RemoteConfig/RemoteConfigModel.h"

namespace quillet {

// The ad that is shown on a return to the app.
struct AppMaximizedRC : RemoteConfigModel {
  static constexpr std::string_view RC_KEY = "APP_MAXIMIZED_AD";
  std::string_view key() const override { return RC_KEY; }

  int isAppMaximizedAdActive = 1;     // it replaces the pause panel
  int isAppMaximizedAppOpen = 1;      // or else it is an interstitial
  float appMaximizedMinLoadTime = 1;  // seconds of the spinner
  float appMaximizedMaxLoadTime = 4;
  int keepAnAdAlwaysLoaded = 0;
  int ifFailOnceOnlyShowWhenLoaded = 1;
  QUILLET_RECORD(AppMaximizedRC, (), isAppMaximizedAdActive, isAppMaximizedAppOpen,
                 appMaximizedMinLoadTime, appMaximizedMaxLoadTime, keepAnAdAlwaysLoaded,
                 ifFailOnceOnlyShowWhenLoaded);

  bool IsAppMaximizedAdActive() const { return isAppMaximizedAdActive > 0; }
  bool IsAppMaximizedAppOpen() const { return isAppMaximizedAppOpen > 0; }
  bool KeepAnAdAlwaysLoaded() const { return keepAnAdAlwaysLoaded > 0; }
  bool IfFailOnceOnlyShowWhenLoaded() const { return ifFailOnceOnlyShowWhenLoaded > 0; }
};

}  // namespace quillet
