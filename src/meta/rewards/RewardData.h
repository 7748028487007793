#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Record.h"

namespace quillet {

// One amount of one kind of good that the game hands to the player. A booster's amount is minutes,
// and a discount has none.
struct RewardData {
  using VideoAmount = std::optional<int>;  // the same as the amount, when there is none

  static constexpr char COINS_CURR_KEY[] = "Money", COINS_GOLD_SEPARATOR[] = "c";
  static constexpr char HINTS_CURR_KEY[] = "Hint", HINTS_GOLD_SEPARATOR[] = "h";
  static constexpr char BULLSEYE_CURR_KEY[] = "Bullseye", BULLSEYE_GOLD_SEPARATOR[] = "y";
  static constexpr char ROCKET_CURR_KEY[] = "Rocket", ROCKET_GOLD_SEPARATOR[] = "r";
  static constexpr char BEES_CURR_KEY[] = "Bees", BEE_GOLD_SEPARATOR[] = "b";
  static constexpr char BOOSTER_CURR_KEY[] = "Booster", BOOSTER_GOLD_SEPARATOR[] = "o";
  static constexpr char DISCOUNT_CURR_KEY[] = "Discount", DISCOUNT_SEPARATOR[] = "d";
  static constexpr char WAND_CURR_KEY[] = "Wand", WAND_GOLD_SEPARATOR[] = "w";
  static constexpr char MUTIPLE_REWARD_SEPARATOR[] = ";";

  static RewardData GetCoinsRewards(int amount, VideoAmount video = {});
  static RewardData GetHintRewards(int amount, VideoAmount video = {});
  static RewardData GetBullseyeRewards(int amount, VideoAmount video = {});
  static RewardData GetRocketRewards(int amount, VideoAmount video = {});
  static RewardData GetBeesRewards(int amount, VideoAmount video = {});
  static RewardData GetBoosterRewards(int amount, VideoAmount video = {});
  static RewardData GetDiscountRewards(int amount = 0, VideoAmount video = {});
  static RewardData GetWandRewards(int amount, VideoAmount video = {});

  // "50" is coins. "5h10" is 5 hints, or 10 for a video. "100;2;0;1" is an amount of each kind, in
  // the order of the keys above. A piece that is no number is reported, and counts as 0.
  static std::vector<RewardData> Deserialize_Rewards(const std::string& reward_string);
  // Books each Amount. No counter moves.
  static void GiveRewardsToPlayer(const std::vector<RewardData>& data);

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

  bool operator==(const RewardData&) const = default;
};

}  // namespace quillet
