#pragma once

#include <string>

#include "foundation/RemoteConfig/RemoteAmount.h"
#include "foundation/RemoteConfig/RemoteConfigModel.h"

namespace quillet {

// The prices of hints, and the other numbers that tune a level.
struct GamePlay_RCSettings : RemoteConfigModel {
  static constexpr std::string_view RC_KEY = "GAME_PLAY_23";
  std::string_view key() const override { return RC_KEY; }

  RemotePrice HINT_COST;
  // The levels that start with free first letters, separated by commas.
  std::string INIHINTS_LEVELS_EN;
  std::string INIHINTS_LEVELS_DE;
  std::string INIHINTS_LEVELS_ES;
  std::string INIHINTS_LEVELS_FR;
  RemotePercent INIHINTS_PERC;  // of the level's words
  int BEES_NO_BEES_UNTIL_LEVEL = 0;
  RemoteGoods BEES_USED_AT_START;
  RemotePrice BULLSEYE_COST;
  RemotePrice WAND_COST;
  RemoteCoins COINS_REWARDED_STORE;  // for a video in the shop
  RemoteCoins COINS_REWARDED_STORE_HITIER;
  RemoteCoins HIDDEN_REWARD_COINS_PER_WORD;
  int HIDDEN_WORD_MIN_LENGTH = 0;
  int HINT_SHAKE_SECONDS_FIRST = 0;
  int NO_COINS_BEHAVIOUR = 0;
  int NO_COINS_BEHAVIOUR_2 = 0;  // what a player who is short of coins is offered
  int NOCOINS_TIENDA = 0;        // the same, when the shop closes
  RemotePrice ROCKET_COST;
  int WAND_TYPE = 0;  // above 0: a tooltip instead of a panel
  QUILLET_RECORD(GamePlay_RCSettings, (), HINT_COST, INIHINTS_LEVELS_EN, INIHINTS_LEVELS_DE,
                 INIHINTS_LEVELS_ES, INIHINTS_LEVELS_FR, INIHINTS_PERC, BEES_NO_BEES_UNTIL_LEVEL,
                 BEES_USED_AT_START, BULLSEYE_COST, WAND_COST, COINS_REWARDED_STORE,
                 COINS_REWARDED_STORE_HITIER, HIDDEN_REWARD_COINS_PER_WORD, HIDDEN_WORD_MIN_LENGTH,
                 HINT_SHAKE_SECONDS_FIRST, NO_COINS_BEHAVIOUR, NO_COINS_BEHAVIOUR_2, NOCOINS_TIENDA,
                 ROCKET_COST, WAND_TYPE);

  const std::string& Get_INIHINTS_LEVELS_(std::string_view lang) const {
    if (lang == "ES") return INIHINTS_LEVELS_ES;
    if (lang == "FR") return INIHINTS_LEVELS_FR;
    if (lang == "DE") return INIHINTS_LEVELS_DE;
    return INIHINTS_LEVELS_EN;
  }
};

}  // namespace quillet
