/*
 * Wraps the calls to the device library, turning its raw answers into the types that the game uses
 * and reporting progress around many of them. Whether the store and the play services can be
 * launched is asked through CanLaunch, which keeps each answer for the run. The other queries go
 * to the library each time.
 */
#include "foundation/device/OstrelAndroidUtils.h"

#include "foundation/trace/Trace.h"
#include "platform/engine/Record.h"
#include "platform/engine/Service.h"
#include "platform/engine/Strings.h"
#include "platform/services/DeviceLibrary.h"

namespace quillet::OstrelAndroidUtils {
namespace {

// Empty until asked; CanLaunch then fills it with true or false.
PerRun<std::optional<bool>> isVending;
PerRun<std::optional<bool>> isGPGS;

DeviceLibrary& Library() { return Service<DeviceLibrary>(); }

// A later name is asked for only when asking for the one before fails.
bool CanLaunch(std::optional<bool>& known, std::initializer_list<const char*> names) {
  // An answer of false counts as known, so it also ends the asking; only an exception moves on to
  // the next name.
  for (const char* name : names) {
    try {
      if (!known) known = Library().CanLaunch(name);
    } catch (const std::exception&) {
      continue;
    }
  }
  // When every name has thrown, false is stored, so the library is not asked again in this run.
  known = known.value_or(false);
  return *known;
}

}  // namespace

// "sim,ES" gives the method sim and the code ES. Any number of pieces other than two leaves the
// method unknown and the code empty.
AndroidCountryCode::AndroidCountryCode(const std::string& text) {
  const auto pieces = Strings::Split(text, ",");
  if (pieces.size() != 2) {
    Trace::LogError("AndroidUtils.Geoloc.GetCountryCode returned bad amount of parameters");
    return;
  }
  // A method name that is not in the enum leaves unknown in place, and the country code is still
  // taken.
  ExtractionMethod = ParseEnum<CountryExtractionType>(pieces[0]).value_or(ExtractionMethod);
  CountryCode = pieces[1];
}

bool isEuUser() {
  Trace::Report("Checking User In Android");
  return Library().IsEU();
}

AndroidCountryCode CountryCode() {
  Trace::Report("Checking Location In Android");
  return AndroidCountryCode(Library().GetCountryCode());
}

void ShowAndroidToast(const std::string& msg) {
  // Reported before the call, so if the call does not return, the last breadcrumb names it and the
  // OK is absent.
  Trace::Report("Toast a Android: " + msg);
  Library().Toast(msg);
  Trace::Report("Toast a Android OK");
}

void ShowAndroidDialog(const std::string& desc, const std::string& positiveButtonName,
                       const std::string& negativeButtonName, const std::string& neutralButtonName,
                       std::function<void(int)> onClickEvent) {
  Trace::Report("Dialog a Android");
  Library().ShowAlert({desc, positiveButtonName, negativeButtonName, neutralButtonName},
                      [onClickEvent = std::move(onClickEvent)](int whichButton) {
                        // The caller may pass an empty function, and calling one would throw
                        // std::bad_function_call.
                        if (onClickEvent) onClickEvent(whichButton);
                      });
  Trace::Report("Dialog a Android Dispatched");
}

int GetAndroidSDKLevel() {
  const std::string call = "calling com.ostrelworks.androidutils.AndroidVersionGetter.GetSDKLevel";
  try {
    Trace::Report(call);
    const int level = Library().GetSDKLevel();
    Trace::Report(call + " OK");
    return level;
  } catch (const std::exception&) {
    // The breadcrumb without its OK is the only trace of the failure here.
    return 1;
  }
}

void LaunchAndroidRate() {
  const std::string call = "calling com.ostrelworks.androidutils.OstrelRate.openAppRating";
  Trace::Report(call);
  const std::string result = Library().OpenAppRating();
  // The library answers with a text; one that does not start with "OK" is logged whole, and the
  // closing breadcrumb says FAIL.
  const bool opened = result.starts_with("OK");
  if (!opened) Trace::LogError("Rate was: " + result);
  Trace::Report(call + (opened ? " OK" : " FAIL"));
}

bool isXiaomi() { return Library().IsXiaomiOrMIUI(); }
bool isEmulator() { return Library().CheckIsEmulator(); }
bool IsVendingAvailable() {
  return CanLaunch(isVending, {"com.android.vending", "com.google.market"});
}
bool IsPlayServicesAvailable() { return CanLaunch(isGPGS, {"com.google.android.play.games"}); }

}  // namespace quillet::OstrelAndroidUtils
