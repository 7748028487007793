#pragma once

#include "foundation/RemoteConfig/RemoteConfigModel.h"

namespace quillet {

// When the special offer may show.
struct MarketData : RemoteConfigModel {
  static constexpr std::string_view RC_KEY = "MARKET_DATA_23";
  std::string_view key() const override { return RC_KEY; }

  int THRLVL_SPECIAL_OFFER = 0;            // the lowest level
  int SPECIAL_OFFER_MAX_BOUGHT_TIMES = 0;  // 0 or less: no limit
  int SPECIAL_OFFER_MAX_COINS = 0;         // the highest balance; below 0: no limit
  int SPECIAL_OFFER_LEVEL_FRECUENCY = 0;   // levels between two showings
  int SPECIAL_OFFER_PLACE = 0;  // above 0: when the shop opens; otherwise at a level's start
  QUILLET_RECORD(MarketData, (), THRLVL_SPECIAL_OFFER, SPECIAL_OFFER_MAX_BOUGHT_TIMES,
                 SPECIAL_OFFER_MAX_COINS, SPECIAL_OFFER_LEVEL_FRECUENCY, SPECIAL_OFFER_PLACE);
};

}  // namespace quillet
