#pragma once

#include "foundation/Corvel/OstrelInitializer.h"
#include "meta/Quests/QuestManager_Template.h"

namespace quillet {

// This game's quests: what each type of condition is checked against, and rewards in coins.
class QuestManager : public QuestManager_Template {
 public:
  std::string LevelsQuest() const override { return "LEVELSQUEST"; }
  // Null for an unknown type, which is reported.
  ValidateParameterHandler GetParametersOfType(const std::string& type) const override;

 private:
  void QuestCollected(const Quest& quest) override;
};

struct QuestInitialize : Module<QuestInitialize> {
  static constexpr auto Name = "Quests";
  QuestInitialize()
      : Module({.ScriptingSymbol = "OST_Q",
                .Dependencies = {"Localization", "PopUps", kDataLoadModule}}) {}
  void Initialize(const OstrelInitParameters& parameters) override;
};

}  // namespace quillet
