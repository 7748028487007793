#pragma once

#include "platform/engine/Record.h"

namespace quillet {

// The game's addresses. An app link is a prefix and the field that follows it.
struct LinkerSettings {
  std::string FBInAppPreURL;
  std::string FBInAppPostURL;
  std::string FBBrowserURL;
  std::string TWInAppURL;
  std::string TWUsername;
  std::string TwitterBrosserURL;
  std::string AndroidInAppPreURL;
  std::string AndroidInAppBundleId;
  std::string AndroidBrowserURL;
  std::string IOSInAppPreURL;
  std::string IOSInAppId;
  std::string IOSBrowserURL;
  std::string CookiesAndroid;
  std::string CookiesIOS;
  float WaitForSecond = 1;  // for the app, before the browser is tried

  QUILLET_RECORD(LinkerSettings, (), FBInAppPreURL, FBInAppPostURL, FBBrowserURL, TWInAppURL,
                 TWUsername, TwitterBrosserURL, AndroidInAppPreURL, AndroidInAppBundleId,
                 AndroidBrowserURL, IOSInAppPreURL, IOSInAppId, IOSBrowserURL, CookiesAndroid,
                 CookiesIOS, WaitForSecond);
};

}  // namespace quillet
