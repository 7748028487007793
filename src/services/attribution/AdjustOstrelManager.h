#pragma once

#include "foundation/Corvel/OstrelInitializer.h"

namespace quillet {
struct AdInfo;
struct CMP_UniversalResponse;
}  // namespace quillet

namespace quillet::AdjustSdk::ostrelwrapper {

struct AdjustSettings {
  std::string appToken;
  QUILLET_RECORD(AdjustSettings, (), appToken);
};

// Drives the attribution SDK, in the countries where the remote settings want it: it tells the SDK
// what the player has consented to, and what each ad has earned.
class AdjustOstrelManager {
 public:
  static constexpr char ALL_COUNTRIES_CODE[] = "all";
  static constexpr char NONE_COUNTRIES_CODE[] = "none";
  static constexpr char COUNTRY_STRING_SPLIT[] = ",";

  // Waits for the player's region and consent first.
  static Routine InitializeAdjust(Action spawnRuntimeComponent, Action finishedCallback);
  static bool SetAdjustPrivacy(const CMP_UniversalResponse* response);  // false without one
  static void TrackAdRevenue(const AdInfo& info);

 private:
  static bool IsWantedHere();
  static void _initAdjust();
};

// Tells the SDK when the app is paused and resumed.
class AdjustRuntime : public Component {
 public:
  void OnPause(bool paused) override;
};

struct AdjustInitializer : Module<AdjustInitializer> {
  static constexpr auto Name = "Adjust Wrapper";
  AdjustInitializer()
      : Module({.ScriptingSymbol = "OST_ADJUST",
                .Initialization = InitType::Initialize_SDK,
                .version = "1.1.1",
                .Dependencies = {"TimeSystem", "CMP"}}) {}
  void Initialize(const OstrelInitParameters& parameters) override;
};

}  // namespace quillet::AdjustSdk::ostrelwrapper
