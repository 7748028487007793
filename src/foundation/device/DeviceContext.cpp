/*
 * Answers questions about the device's network and Android API level. The level is kept for the
 * run: it comes from the device library or, when that gives -1, from the text that describes the
 * operating system.
 */
#include "foundation/device/DeviceContext.h"

#include "foundation/device/OstrelAndroidUtils.h"
#include "foundation/trace/Trace.h"
#include "platform/engine/Service.h"
#include "platform/engine/Strings.h"
#include "platform/services/Device.h"

namespace quillet::DeviceContext {
namespace {

PerRun<int> apiLevel;

// From a description such as "Android OS 13 / API-33".
int ParseApiLevel(const std::string& system) {
  constexpr std::string_view kPrefix = "API-";
  if (!Strings::Contains(system, "Android")) {
    Trace::LogWarning("Could not parse Api Level. Not in Android");
    return 0;
  }
  for (const std::string& word : Strings::Split(system, " ")) {
    if (!word.starts_with(kPrefix)) continue;
    // Reads at most two characters after the prefix, so "API-33" gives 33.
    if (const auto level = Strings::ParseInt(word.substr(kPrefix.size(), 2))) return *level;
    break;
  }
  Trace::LogWarning("Could not parse Api Level");
  return 0;
}

}  // namespace

bool HasInternet() { return Service<Device>().Online(); }

int ApiLevel() {
  // 0 means not yet known, so a level that could not be parsed is looked for again on the next
  // call.
  if (apiLevel == 0) apiLevel = OstrelAndroidUtils::GetAndroidSDKLevel();
  if (apiLevel == -1) apiLevel = ParseApiLevel(Service<Device>().OperatingSystem());
  return apiLevel;
}

}  // namespace quillet::DeviceContext
