#pragma once

#include "foundation/Corvel/OstrelInitializer.h"
#include "menus/share/Share_Template.h"

namespace quillet {

// Lets the player tell others of the game. A share counts whether or not it is carried through.
class Share : public Share_Template {
 public:
  static void DoShareTEXT();
  static void DoShareWithSCREENSHOT();

  // For buttons.
  void ShareTEXT() { DoShareTEXT(); }
  void ShareWithSCREENSHOT() { DoShareWithSCREENSHOT(); }
  void ShareText_Tutorial();  // lets the share tutorial leave first
};

struct ShareInitializer : Module<ShareInitializer> {
  static constexpr auto Name = "Share";
  ShareInitializer()
      : Module({.ScriptingSymbol = "OST_SHR",
                .Dependencies = {"Localization", "Basic Tools", "Remote Config"}}) {}
  void Initialize(const OstrelInitParameters& parameters) override {
    parameters.gameObject->Add<Share>();
    parameters.Callback();
  }
};

}  // namespace quillet
