#pragma once

#include <string>

#include "foundation/RemoteConfig/RemoteConfigModel.h"

namespace quillet {

// The prices of hints, and the other numbers that tune a level.
struct GamePlay_RCSettings : RemoteConfigModel {
  static constexpr std::string_view RC_KEY = "GAME_PLAY_23";
  std::string_view key() const override { return RC_KEY; }

  int HINT_COST = 0;
  // The levels that start with free first letters, separated by commas.
  std::string INIHINTS_LEVELS_EN;
  std::string INIHINTS_LEVELS_DE;
  std::string INIHINTS_LEVELS_ES;
  std::string INIHINTS_LEVELS_FR;
  int INIHINTS_PERC = 0;  // of the level's words
  int BEES_NO_BEES_UNTIL_LEVEL = 0;
  int BEES_USED_AT_START = 0;
  int BULLSEYE_COST = 0;
  int WAND_COST = 0;
  int COINS_REWARDED_STORE = 0;  // for a video in the shop
  int COINS_REWARDED_STORE_HITIER = 0;
  int HIDDEN_REWARD_COINS_PER_WORD = 0;
  int HIDDEN_WORD_MIN_LENGTH = 0;
  int HINT_SHAKE_SECONDS_FIRST = 0;
  int NO_COINS_BEHAVIOUR = 0;
  int NO_COINS_BEHAVIOUR_2 = 0;  // what a player who is short of coins is offered
  int NOCOINS_TIENDA = 0;        // the same, when the shop closes
  int ROCKET_COST = 0;
  int WAND_TYPE = 0;  // above 0: a tooltip instead of a panel
  QUILLET_RECORD(GamePlay_RCSettings, (), HINT_COST, INIHINTS_LEVELS_EN, INIHINTS_LEVELS_DE,
                 INIHINTS_LEVELS_ES, INIHINTS_LEVELS_FR, INIHINTS_PERC, BEES_NO_BEES_UNTIL_LEVEL,
                 BEES_USED_AT_START, BULLSEYE_COST, WAND_COST, COINS_REWARDED_STORE,
                 COINS_REWARDED_STORE_HITIER, HIDDEN_REWARD_COINS_PER_WORD, HIDDEN_WORD_MIN_LENGTH,
                 HINT_SHAKE_SECONDS_FIRST, NO_COINS_BEHAVIOUR, NO_COINS_BEHAVIOUR_2, NOCOINS_TIENDA,
                 ROCKET_COST, WAND_TYPE);

  // A negative price would pay the player for each hint.
  void CheckRanges() const override {
    for (const int price : {HINT_COST, BULLSEYE_COST, WAND_COST, ROCKET_COST}) {
      if (price < 0) throw JsonError("A price is below 0.");
    }
  }

  const std::string& Get_INIHINTS_LEVELS_(std::string_view lang) const {
    if (lang == "ES") return INIHINTS_LEVELS_ES;
    if (lang == "FR") return INIHINTS_LEVELS_FR;
    if (lang == "DE") return INIHINTS_LEVELS_DE;
    return INIHINTS_LEVELS_EN;
  }
};

}  // namespace quillet
