/*
 * Keeps the quest light in step with the profile's QuestLightActive flag. Each refresh reads the
 * flag and calls one of two hooks that a subclass implements, and it runs on enabling, by default
 * when a quest completes, and after the quest pop-up was asked for. A finished level or a missing
 * game flow leaves the light as it is.
 */
#include "game/level/InGameUIController_Template.h"

#include "foundation/persistence/Profile.h"
#include "game/GameFlow/FadeToPopUp.h"
#include "game/GameFlow/GameFlow.h"
#include "game/level/GameController.h"
#include "game/level/InGameUIController.h"
#include "meta/Quests/QuestManager.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {

InGameUIController* InGameUIController_Template::i() {
  return static_cast<InGameUIController*>(instance());
}

void InGameUIController_Template::OnEnabled() {
  if (auto* quests = QuestManager::i()) {
    quests->OnQuestCompleted.AddWhileEnabled(this,
                                             &InGameUIController_Template::QuestCompleted_Listener);
  }
  UpdateQuestLight();
}

bool InGameUIController_Template::LevelIsOver() {
  const GameController* level = GameController::i();
  return level && level->isLevelFinished;
}

void InGameUIController_Template::UpdateQuestLight() {
  if (LevelIsOver() || !GameFlow::i()) return;
  GameFlow::i()->GetProfile()->QuestLightActive ? ActivateQuestLight() : DeactivateQuestLight();
}

void InGameUIController_Template::ShowQuestPopUp() {
  if (!PopUp::IsAnyPopUpActive()) FadeToPopUp(PopUp::QUEST_ADV_POPUP);
  // The flag goes down before the refresh, which reads it again to choose between the two hooks.
  if (GameFlow* flow = GameFlow::i()) flow->GetProfile()->QuestLightActive = false;
  UpdateQuestLight();
}

}  // namespace quillet
