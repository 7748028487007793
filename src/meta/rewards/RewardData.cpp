/*
 * Turns reward texts into RewardData and books such records for the player. Deserialize_Rewards
 * picks one of three forms, a list, a lettered pair or a bare number, and each ends in a factory
 * that joins the amounts to the fixed look of its kind. GiveRewardsToPlayer goes the other way:
 * Give looks at Currency_Key alone to decide whether a record is a sale, a streak boost or a
 * currency.
 */
#include "meta/rewards/RewardData.h"

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "game/GameFlow/GameFlow.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/roulette/Roulette_Data.h"
#include "meta/streak/StreakManager.h"
#include "platform/engine/Strings.h"

namespace quillet {
namespace {

using R = RewardData;
using Factory = RewardData (*)(int, R::VideoAmount);

// The index is the place in a ";" list, so reordering these changes what existing texts mean; a
// new kind belongs at the end.
constexpr Factory kByPosition[] = {R::GetCoinsRewards,    R::GetHintRewards, R::GetBullseyeRewards,
                                   R::GetRocketRewards,   R::GetBeesRewards, R::GetBoosterRewards,
                                   R::GetDiscountRewards, R::GetWandRewards};

// In the order in which they are looked for.
constexpr std::pair<const char*, Factory> kByLetter[] = {
    {R::COINS_GOLD_SEPARATOR, R::GetCoinsRewards},
    {R::HINTS_GOLD_SEPARATOR, R::GetHintRewards},
    {R::BULLSEYE_GOLD_SEPARATOR, R::GetBullseyeRewards},
    {R::ROCKET_GOLD_SEPARATOR, R::GetRocketRewards},
    {R::BEE_GOLD_SEPARATOR, R::GetBeesRewards},
    {R::DISCOUNT_SEPARATOR, R::GetDiscountRewards},
    {R::BOOSTER_GOLD_SEPARATOR, R::GetBoosterRewards},
    {R::WAND_GOLD_SEPARATOR, R::GetWandRewards}};

// What is fixed about a kind of reward. Unless told otherwise, its amount is written with a plus
// and its picture does not shine.
struct Kind {
  const char* key;
  const char* sprite;
  const char* buttonSprite;
  const char* color;
  bool plus = true;
  bool shine = false;

  RewardData Of(int amount, R::VideoAmount video) const {
    // Must follow the field order of RewardData: several neighbours are strings, and a swap would
    // still compile. Without a video amount both are equal, so GetHintRewards(5) holds 5 and 5.
    return {sprite, buttonSprite, amount, video.value_or(amount), color, plus, shine, key};
  }
};

// The number of a report tells which piece of the text was bad.
enum Piece { kListItem = 1, kAmount, kVideoAmount, kWholeText };

// Reports a bad piece together with the whole text and goes on with 0, so one bad piece does not
// lose the rest.
int ParsePiece(const std::string& piece, Piece which, const std::string& text) {
  if (const std::optional<int> number = Strings::ParseInt(piece)) return *number;
  Trace::LogErrorFormat("UIRewardData: Deserialization Failed on {}: {} TryParse Failed! ({})",
                        which == kAmount ? "reward" : "rewad", text, int{which});
  return 0;
}

std::vector<RewardData> ParseList(const std::string& text) {
  std::vector<RewardData> rewards;
  const std::vector<std::string> pieces = Strings::Split(text, R::MUTIPLE_REWARD_SEPARATOR);
  for (size_t i = 0; i < pieces.size(); ++i) {
    // An empty piece just means none of that kind and is not reported.
    const int amount = pieces[i].empty() ? 0 : ParsePiece(pieces[i], kListItem, text);
    // Zeros make no record, so "100;2;0;1" gives three: 100 coins, 2 hints and 1 rocket. Pieces
    // past the end of the table are still parsed, but make nothing.
    if (amount != 0 && i < std::size(kByPosition)) rewards.push_back(kByPosition[i](amount, {}));
  }
  return rewards;
}

// The caller has already found `letter` in the text, so there are at least two pieces and
// pieces[1] exists.
RewardData ParseLettered(const std::string& text, const char* letter, Factory make) {
  const std::vector<std::string> pieces = Strings::Split(text, letter);
  if (pieces.size() > 2) {
    Trace::LogErrorFormat(
        "UIRewardData: Deserialization WARNING on reward: {} too many parameters, will only use "
        "the 2 first ones!",
        text);
  }
  const int amount = ParsePiece(pieces[0], kAmount, text);
  // "5h" has an empty second piece, so its video amount is 5 too.
  const int video = pieces[1].empty() ? amount : ParsePiece(pieces[1], kVideoAmount, text);
  // A plain amount of 0 takes the video's: "0h10" becomes 10 hints with or without a video. If
  // both are 0 the record is still made, unlike in a list.
  return make(amount != 0 ? amount : video, video);
}

// Books Amount and never VideoRewarded_Amount, so whoever pays for a video has to put the larger
// number into Amount first.
void Give(const RewardData& reward) {
  if (reward.Currency_Key == R::DISCOUNT_CURR_KEY) {
    // The length of the sale comes from the remote configuration; the record carries none.
    const int hours = RemoteConfigManager::Roulette().time_sale_roulette;
    Profile::instance()->Sale().SetSale(IAP_SaleType::Sale50percent,
                                        DateTime::Now().AddHours(hours));
  } else if (reward.Currency_Key == R::BOOSTER_CURR_KEY) {
    Profile::instance()->Progression().Unlock_Streak = true;
    StreakManager::SetStreakBoost(reward.Amount);
  } else {
    CurrencyManager::i()->_AddCurrency(reward.Currency_Key, reward.Amount);
  }
}

}  // namespace

RewardData R::GetCoinsRewards(int amount, VideoAmount video) {
  // PopUpReward_Slate compares its sprite key with "Coins_Reward" to choose the money look, so the
  // two must change together.
  return Kind{COINS_CURR_KEY, "Coins_Reward", "Rou_Coins_Button_Reward", "Coins"}.Of(amount, video);
}

RewardData R::GetHintRewards(int amount, VideoAmount video) {
  return Kind{HINTS_CURR_KEY, "Hint", "Hint", "Hint"}.Of(amount, video);
}

RewardData R::GetBullseyeRewards(int amount, VideoAmount video) {
  return Kind{BULLSEYE_CURR_KEY, "Rou_Bullseye", "Rou_Bullseye", "Bullseye"}.Of(amount, video);
}

RewardData R::GetRocketRewards(int amount, VideoAmount video) {
  return Kind{ROCKET_CURR_KEY, "Rou_Rocket", "Rou_Rocket", "Rocket"}.Of(amount, video);
}

RewardData R::GetBeesRewards(int amount, VideoAmount video) {
  return Kind{BEES_CURR_KEY, "Bees", "Bees_Button_Reward", "Bees", true, true}.Of(amount, video);
}

RewardData R::GetBoosterRewards(int amount, VideoAmount video) {
  // No plus, because the slates write this amount as a time.
  return Kind{BOOSTER_CURR_KEY, "Booster", "Booster", "Booster", false, true}.Of(amount, video);
}

// Ignores both numbers. In a list, any number but 0 in this place just says that there is a
// discount.
RewardData R::GetDiscountRewards(int /*amount*/, VideoAmount /*video*/) {
  return Kind{DISCOUNT_CURR_KEY, "Discount", "Discount", "Coins", false}.Of(0, 0);
}

RewardData R::GetWandRewards(int amount, VideoAmount video) {
  return Kind{WAND_CURR_KEY, "Wand_Reward", "Wand_Reward", "Wand"}.Of(amount, video);
}

std::vector<RewardData> R::Deserialize_Rewards(const std::string& reward_string) {
  const std::string& text = reward_string;
  if (text.empty() || text == "0") return {};
  // Tested before the letters, so the pieces of a list are read as plain numbers and their kind
  // comes from their place.
  if (Strings::Contains(text, MUTIPLE_REWARD_SEPARATOR)) return ParseList(text);
  for (const auto& [letter, make] : kByLetter) {
    if (Strings::Contains(text, letter)) return {ParseLettered(text, letter, make)};
  }
  return {GetCoinsRewards(ParsePiece(text, kWholeText, text))};
}

void R::GiveRewardsToPlayer(const std::vector<RewardData>& data) {
  if (data.empty()) return;
  // Checked once before the loop, so a missing instance means that nothing is booked, not half of
  // the list.
  if (!CurrencyManager::i() || !Profile::instance()) {
    return Trace::LogError(
        "UIRewardData: Give Rewards Failed, couldn't find CurrencyManager Instance");
  }
  for (const RewardData& reward : data) Give(reward);
  // One save request after the loop covers the whole list.
  GameFlow::SaveThisFrame();
}

}  // namespace quillet
