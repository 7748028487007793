/*
 * Supplies the four answers that the base class leaves open, and the startup module that adds the
 * manager to the given object.
 */
#pragma once

#include "foundation/Corvel/OstrelInitializer.h"
#include "meta/DailyGift/DailyGiftManager_Template.h"

namespace quillet {

// The daily gift, with its schedule and its rules from the remote settings.
class DailyGiftManager : public DailyGiftManager_Template {
 public:
  // The base splits this text at commas, one day for each piece.
  std::string DailyGifts_Serialized() const override;
  bool ResetOnFail() const override;
  bool StartsReclamaible() const override;
  bool ResetsOnFinish() const override;

  // Adds to the base's start a listener for settings updates, held while this component is
  // enabled.
  void Initialize() override;

 private:
  void UpdateData();
};

struct DailyGiftInitialize : Module<DailyGiftInitialize> {
  static constexpr auto Name = "DailyGift";
  DailyGiftInitialize()
      : Module({.ScriptingSymbol = "OST_DAY",
                .isRequiredOstrel = true,
                .Dependencies = {"TimeSystem", "Localization", "PopUps", kDataLoadModule}}) {}
  void Initialize(const OstrelInitParameters& parameters) override;
};

}  // namespace quillet
