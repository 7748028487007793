#include "screens/rewards/RewardScreens.h"

#include "platform/engine/Resources.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {

void RegisterRewardPopUps() {
  Resources::RegisterTemplate(PopUp::CHEST_ADV_POPUP, BuildChestPopUp);
}

}  // namespace quillet
