#pragma once

#include <vector>

#include "foundation/Corvel/OstrelInitializer.h"
#include "foundation/events/GEvent.h"

namespace quillet {
struct AdInfo;
}

namespace quillet::UserValue {

struct GEvent_UserValueChanged : GEvent<GEvent_UserValueChanged> {
  double UserAdRevenue = 0;
  double UserIAPRevenue = 0;

  double UserTotalRevenue() const { return UserAdRevenue + UserIAPRevenue; }
};

struct GEvent_UserValueCVChanged : GEvent<GEvent_UserValueCVChanged> {
  int NewCVLevel = 0;
};

// Adds up the ad revenue that the player has brought, and grades it with a conversion value from 0
// to 63. Both are kept in the profile.
class UserValueManager {
 public:
  static void Initialize(bool newProfile);
  static void ProcessAdInfo(const AdInfo& info);  // from any thread
  static int CalculateCVLevel(double total);      // -1 without a table

 private:
  struct CVItem {
    int cvLevel = 0;
    float minRevenue = 0;
  };

  static std::vector<CVItem> ParseValueRCData(const std::string& cvValues);
  static void AddRevenue(double dollars);
  static void ProcessCV();

  static inline PerRun<std::vector<CVItem>> CVTable;  // while it is empty, nothing is counted
};

struct UserValueInitializer : Module<UserValueInitializer> {
  static constexpr auto Name = "UserValue";
  UserValueInitializer()
      : Module({.ScriptingSymbol = "OST_USV",
                .version = "1.0.1",
                .Dependencies = {"Analytics", "Remote Config", kDataLoadModule}}) {}
  void Initialize(const OstrelInitParameters& parameters) override;
};

}  // namespace quillet::UserValue
