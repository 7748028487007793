#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/Corvel/OstrelInitializer.h"
#include "game/level/CheckList.h"
#include "platform/engine/PerRun.h"
#include "services/RateCheck/RateCheckAppFocusHelper.h"

namespace quillet {

// Asks for a rating at the start of a level: with the store's in-app review every few days, or else
// with the game's own popup on the listed levels. The banner is hidden meanwhile.
class RateCheckManager : public Component {
 public:
  static constexpr char OLD_RATE_STANDARD_POPUP[] = "Rate";

  static void Check(GCCheckParameters pa);  // the level's check "Rate"

  static bool USE_IAR();
  static int IARMinLevel();
  static int DaysToNextIAR();
  // Keeps the numbers before a piece that is none.
  static std::vector<int> GetLevelsFromString(const std::string& text);

  void Initialize(const OstrelInitParameters& parameters);
  void OnFocus(bool focused) override { focusHelper->FireFocus(focused); }
  void OnPause(bool paused) override { focusHelper->FirePause(paused); }

 private:
  static bool MayAsk(int level);
  static bool Check_IAR(int level);
  static void Check_OldRate(const GCCheckParameters& pa);
  static void AdvanceRateTry(bool called);

  static inline PerRun<std::optional<std::vector<int>>> _levels;  // read once a run

  std::shared_ptr<RateCheckAppFocusHelper> focusHelper =
      std::make_shared<RateCheckAppFocusHelper>();
};

struct RateCheckInitializer : Module<RateCheckInitializer> {
  static constexpr auto Name = "RateCheck";
  RateCheckInitializer()
      : Module({.ScriptingSymbol = "OST_RAT_CHECK",
                .Initialization = InitType::Initialize_SDK,
                .version = "1.3.2",
                .Dependencies = {"Linker", "PopUps", kDataLoadModule, "Remote Config"}}) {}

  static void AttachToInitialization();  // with its two rate modules
  OstrelLinker Link() const override;
  void Initialize(const OstrelInitParameters& parameters) override {
    parameters.gameObject->Add<RateCheckManager>().Initialize(parameters);
  }
};

}  // namespace quillet
