/*
 * Turns ad impressions into accumulated revenue and the revenue into a conversion level.
 * Initialize parses the remote table and then listens for impressions; each accepted one moves to
 * the main thread, is added to the profile and leads to a new grading. Events announce the new
 * revenue and any rise in level.
 */
#include "services/attribution/UserValueManager.h"

#include "Ads/AdsInternalAnalytics.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/device/OstrelDeviceUtils.h"
#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "foundation/utils/Extensions.h"
#include "platform/engine/Strings.h"
#include "platform/services/AdMediation.h"
#include "services/attribution/UserValueRCData.h"

namespace quillet::UserValue {
namespace {

constexpr int kHighestLevel = 63;
constexpr std::string_view kTrustedPrecisions[] = {"publisher_defined", "exact", "estimated"};

}  // namespace

void UserValueManager::Initialize(bool /*newProfile*/) {
  CVTable = ParseValueRCData(RemoteConfigManager::UserValue().cvValues);
  AdsInternalAnalytics::OnAdImpression->Add(
      [](const std::string&, const AdInfo& info) { ProcessAdInfo(info); });
}

std::vector<UserValueManager::CVItem> UserValueManager::ParseValueRCData(
    const std::string& cvValues) {
  std::vector<CVItem> table;
  if (cvValues.empty()) return table;
  const auto reject = [&table](const std::string& why) {
    Trace::LogErrorFormat("El valor de RC para UserValue.cvValues est\uFFFD mal en la linea {} {}",
                          table.size() + 1, why);
    return std::vector<CVItem>();
  };
  for (const std::string& row : Strings::Split(cvValues, ";")) {
    const std::vector<std::string> pieces = Strings::Split(row, ",");
    if (pieces.size() < 2) return reject("no tiene al menos 2 valores");
    const std::optional<int> level = Strings::ParseInt(pieces[0]);
    const std::optional<double> minimum = Strings::ParseDouble(pieces[1]);
    if (!level || !minimum) return reject("no se puede deserializar '" + row + "'");
    // A level outside the range is pulled to its edge: 70 becomes 63 and -2 becomes 0.
    table.push_back({std::clamp(*level, 0, kHighestLevel), static_cast<float>(*minimum)});
  }
  return table;
}

void UserValueManager::ProcessAdInfo(const AdInfo& info) {
  if (!Contains(kTrustedPrecisions, info.RevenuePrecision)) return;
  // Captures the amount alone, as info is a reference that may be gone when the main thread gets
  // to it.
  OstrelDeviceUtils::EnsureMainThread([dollars = info.Revenue] { AddRevenue(dollars); });
}

void UserValueManager::AddRevenue(double dollars) {
  if (CVTable->empty()) return;
  Profile& profile = *Profile::instance();
  // Added before the event fires, so that listeners see the new sum and a listener that throws
  // does not lose the revenue.
  profile.UserValue_AcumulatedAdRevenue += dollars;
  try {
    GEvent_UserValueChanged{.UserAdRevenue = profile.UserValue_AcumulatedAdRevenue,
                            .UserIAPRevenue = profile.UserValue_AcumulatedIAPRevenue}
        .FireEvent();
    ProcessCV();
  } catch (const std::exception& failure) {
    Trace::LogErrorFormat("UserValue ha fallado al registrar un AD: {}", failure.what());
  }
}

void UserValueManager::ProcessCV() {
  Profile& profile = *Profile::instance();
  const int level = CalculateCVLevel(profile.UserValue_AcumulatedTotalRevenue());
  // The new level is stored in each case, but only a rise fires the event: 3 to 5 does, 5 to 5
  // does not.
  if (std::exchange(profile.UserValue_CurrentCLevel, level) < level) {
    GEvent_UserValueCVChanged{.NewCVLevel = level}.FireEvent();
  }
}

int UserValueManager::CalculateCVLevel(double total) {
  if (total == 0) return 0;
  if (CVTable->empty()) return -1;
  int level = 0;
  for (const CVItem& row : *CVTable) {
    // The last matching row wins, so rows must be in rising order of revenue. With "0,0;1,0.5;2,2"
    // a total of 1 gives level 1, while exactly 0.5 still gives 0 because the minimum must be
    // exceeded.
    if (row.minRevenue < total) level = row.cvLevel;
  }
  return level;
}

void UserValueInitializer::Initialize(const OstrelInitParameters& parameters) {
  UserValueManager::Initialize(Profile::instance()->NewProfile);
  parameters.Callback();
}

}  // namespace quillet::UserValue
