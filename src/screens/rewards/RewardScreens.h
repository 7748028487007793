#pragma once

#include "platform/engine/Node.h"

// The popups in which the player is given things, or buys them.
namespace quillet {

Node& BuildChestPopUp(Node& parent);

void RegisterRewardPopUps();

}  // namespace quillet
