/*
 * Pairs four pop-up names with the functions that build them, handing Resources the builders
 * themselves rather than finished nodes, so registering builds nothing here.
 */
#include "screens/progress/ProgressScreens.h"

#include "platform/engine/Resources.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {

void RegisterProgressPopUps() {
  Resources::RegisterTemplate(PopUp::LEVEL_UP_ADV_POPUP, BuildLevelUpPopUp);
  Resources::RegisterTemplate(PopUp::DAILYGIFT_ADV_POPUP, BuildDailyGiftPopUp);
  Resources::RegisterTemplate(PopUp::STREAK_ADV_POPUP, BuildStreakPopUp);
  Resources::RegisterTemplate(PopUp::QUEST_ADV_POPUP, BuildQuestPopUp);
}

}  // namespace quillet
