/*
 * Links the name of each reward popup to the function that builds it.
 */
#include "screens/rewards/RewardScreens.h"

#include "meta/rewards/CurrencyAdsPopUp.h"
#include "platform/engine/Resources.h"
#include "services/Notifications/NotificationsPopUp.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {

// Hands over the builders without calling them, so no node is made here. A popup has to be asked
// for by the same name it is registered under.
void RegisterRewardPopUps() {
  Resources::RegisterTemplate(PopUp::CHEST_ADV_POPUP, BuildChestPopUp);
  Resources::RegisterTemplate(PopUp::ROULETTE_ADV_POPUP, BuildPrizeWheelPopUp);
  Resources::RegisterTemplate(CurrencyAdsPopUp::kName, BuildCoinsForVideoPopUp);
  Resources::RegisterTemplate(PopUp::MARKET_ADV_POPUP, BuildShop);
  Resources::RegisterTemplate(NotificationsPopUp::kName, BuildNotificationRewardPopUp);
  Resources::RegisterTemplate(PopUp::SPECIAL_OFFER_ADV_POPUP, BuildSpecialOfferPopUp);
}

}  // namespace quillet
