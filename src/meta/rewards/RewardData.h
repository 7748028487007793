#pragma once

#include <string>

#include "platform/engine/Record.h"

namespace quillet {

// One amount of one kind of good that the game hands to the player.
struct RewardData {
  static constexpr char BEES_CURR_KEY[] = "Bees";

  std::string Sprite_Key;
  std::string RewardSprite_Key;  // its icon on a video button
  int Amount = 0;
  int VideoRewarded_Amount = 0;
  std::string AmountColor_Key;
  bool HasPlus = false;
  bool HasShineAnim = false;
  std::string Currency_Key;  // empty for no reward
  QUILLET_RECORD(RewardData, (), Sprite_Key, RewardSprite_Key, Amount, VideoRewarded_Amount,
                 AmountColor_Key, HasPlus, HasShineAnim, Currency_Key);
};

}  // namespace quillet
