#pragma once

#include <string>

#include "foundation/RemoteConfig/RemoteAmount.h"
#include "foundation/RemoteConfig/RemoteConfigModel.h"

namespace quillet {

// Experience, ranks, and the level at which each thing unlocks.
struct Progression_RCSettings : RemoteConfigModel {
  static constexpr std::string_view RC_KEY = "PROGRESION_23";
  std::string_view key() const override { return RC_KEY; }

  static constexpr size_t kMostStreakSteps = 1'000;

  int EXP_TO_NEXT_LEVEL = 0;  // to the next rank
  int EXP_PER_LEVEL = 0;
  RemoteCoins NEW_LEVEL_REWARD;  // for a rank
  int PROGLVL_HINT_BULLSEYE = 0;
  RemoteGoods PROGLVL_HINT_BULLSEYE_AMOUNT;  // given at the unlock
  int PROGLVL_HINT_ROCKET = 0;
  RemoteGoods PROGLVL_HINT_ROCKET_AMOUNT;
  RemoteGoods ROCKET_AMOUNT_HINT;  // letters that a rocket shows
  int PROGLVL_ROULETTE = 0;
  int PROGLVL_STARTER_KIT_LEVEL = 0;
  RemoteRewardText<1> PROGLVL_STARTER_KIT_REWARD;
  int PROGLVL_STREAK_POPUP = 0;
  int STREAK_OVERTIME = 0;                            // seconds
  RemoteRewardText<kMostStreakSteps> STREAK_REWARDS;  // a reward text for each step
  std::string THRLVL_TIRED_OF_ADS;
  QUILLET_RECORD(Progression_RCSettings, (), EXP_TO_NEXT_LEVEL, EXP_PER_LEVEL, NEW_LEVEL_REWARD,
                 PROGLVL_HINT_BULLSEYE, PROGLVL_HINT_BULLSEYE_AMOUNT, PROGLVL_HINT_ROCKET,
                 PROGLVL_HINT_ROCKET_AMOUNT, ROCKET_AMOUNT_HINT, PROGLVL_ROULETTE,
                 PROGLVL_STARTER_KIT_LEVEL, PROGLVL_STARTER_KIT_REWARD, PROGLVL_STREAK_POPUP,
                 STREAK_OVERTIME, STREAK_REWARDS, THRLVL_TIRED_OF_ADS);
};

}  // namespace quillet
