#pragma once

#include <boost/describe.hpp>

namespace quillet {

// What a click on a notification gives the player.
BOOST_DEFINE_ENUM_CLASS(NotificationClickBehaviour, None, Coins, OpenDailyGift, Hint, Roulette)

}  // namespace quillet
