#pragma once

#include "platform/engine/Node.h"

// The popups in which the player is given things, or buys them.
namespace quillet {

class RewardButton;

Node& BuildChestPopUp(Node& parent);
Node& BuildPrizeWheelPopUp(Node& parent);
Node& BuildCoinsForVideoPopUp(Node& parent);
Node& BuildNotificationRewardPopUp(Node& parent);
Node& BuildShop(Node& parent);
Node& BuildSpecialOfferPopUp(Node& parent);

// Two buttons side by side, 900 by 160, that appear with a GEvent_Reward_Show.
RewardButton& BuildRewardButtons(Node& parent);

void RegisterRewardPopUps();

}  // namespace quillet
