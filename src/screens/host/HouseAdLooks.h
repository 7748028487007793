#pragma once

#include "platform/desktop/HouseAds.h"

namespace quillet {

// The desktop's ads, each for a feature of the game itself.
HouseAds::Looks HouseAdLooks();

}  // namespace quillet
