#pragma once

#include "meta/CurrencySystem/CurrencyUI.h"
#include "screens/kit/Widget.h"

namespace quillet {

// A scene's coin counter, 310 by 88, which is also the button to the shop. Coins fly to it.
kit::Widget<CurrencyUI> BuildCoinCounter(Node& parent, Action openShop);
// A counter for a popup. It is not registered, so its popup must tell it when to count.
kit::Widget<CurrencyUI> BuildPopUpCoinCounter(Node& parent);

}  // namespace quillet
