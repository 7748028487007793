/*
 * Sets up ads for a played game and reads back what came of them: SetAds writes the remote values,
 * LeaveFor plays an absence, and the rest look through the recorded calls and the texts on the
 * screen.
 */
#pragma once

#include "Ads/AdManager.h"
#include "Ads/Modules/Interstitial/Ad_Video_Interstitial.h"
#include "platform/desktop/HostSettings.h"
#include "support/FlowTest.h"

namespace quillet {

class AdsTest : public FlowTest {
 protected:
  // The members of "ADS", and its table. By default there is no start-up ad and no time gate.
  void SetAds(std::string_view members,
              std::string_view table = R"({"GAMEPLAY_GAMEPLAY": "2,4"})") {
    Json ads = Json::Object({{"THRLVL_INITIAL_INTERSTITIAL", 1000},
                             {"TIME_WITHOUT_AD", 0},
                             {"TIME_WITHOUT_AD_FIRST", 0},
                             {"TIME_WITHOUT_AD_HITIER_FIRST", 0},
                             {"intCheckDic", Json::Parse(table)}});
    const Json changes = Json::Parse("{" + std::string(members) + "}");
    // A member named in the argument replaces the default of that name, as "TIME_WITHOUT_AD": 90
    // replaces 0, and any other is added.
    for (const std::string& key : changes.Keys()) ads.Set(key, changes[key]);
    SetRemote("ADS", ads);
  }

  void LeaveFor(double seconds) {
    // The clock moves while the game is out of focus, so the time counts as an absence rather than
    // as play.
    driver->SetFocused(false);
    driver->MoveClock(seconds);
    driver->SetFocused(true);
  }

  std::vector<std::string> UnitsOf(std::string_view call) const {
    std::vector<std::string> units;
    for (const Json& args : Calls("ads", call)) units.push_back(args["unit"].AsString());
    return units;
  }

  std::vector<std::string> EventsWith(std::string_view piece) const {
    std::vector<std::string> names;
    for (const Json& args : Calls("analytics", "event")) {
      const std::string& name = args["name"].AsString();
      if (name.find(piece) != std::string::npos) names.push_back(name);
    }
    return names;
  }

  static bool Shows(const std::string& text) { return std::ranges::count(Texts(), text) > 0; }
};

using Names = std::vector<std::string>;

}  // namespace quillet
