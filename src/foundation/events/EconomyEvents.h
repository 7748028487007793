/*
 * Defines the messages about rewards, unlocks, sales, gifts and currency. Most payloads are plain
 * values or borrowed pointers; the reward display instead carries a whole InfoReward, with its
 * callbacks.
 */
#pragma once

#include <optional>

#include "foundation/events/GEvent.h"
#include "platform/engine/Math.h"

// What the player earns and unlocks.
namespace quillet {

class IAP_Sale;
enum class IAP_SaleType;
class CurrencyUI;
struct DailyGift;
enum class RewardButtonType;
struct Unlock;

struct InfoReward {
  std::string rewardType;
  int reward = 0;
  int multiply = 0;
  // Either callback may be empty, so test it before calling.
  std::function<void(RewardButtonType)> onFinish;
  std::function<void(int)> onClick;
  bool rewardAnimated = false;
  // Being optional, it can tell no target from a target at the origin.
  std::optional<Vec2> target;
  Ref<CurrencyUI> currencyUI;
  bool singleButton = false;
  std::string singleBtnText;
  bool animatedBtn = false;
};

struct GEvent_Reward_Show : GEvent<GEvent_Reward_Show> {
  // Held by value, so a listener may copy it to use after delivery.
  InfoReward infoReward;
};

struct GEvent_Progression_Unlock : GEvent<GEvent_Progression_Unlock> {
  // Qualified because the member's name hides the type's.
  const quillet::Unlock* Unlock = nullptr;
};

struct GEvent_IAPS_DailyGift : GEvent<GEvent_IAPS_DailyGift> {
  bool active = false;
};

struct GEvent_IAPS_SaleStarted : GEvent<GEvent_IAPS_SaleStarted> {
  const IAP_Sale* Sale = nullptr;
};

struct GEvent_IAPS_SaleIsOver : GEvent<GEvent_IAPS_SaleIsOver> {
  bool Expired = false;
  IAP_SaleType OldSaleType{};
};

struct GEvent_Day_DailyGiftRecieved : GEvent<GEvent_Day_DailyGiftRecieved> {
  const DailyGift* Gift = nullptr;
  int index = 0;
};

struct GEvent_Currency_AddedCurrency : GEvent<GEvent_Currency_AddedCurrency> {
  std::string Type;
  int Amount = 0;
};

}  // namespace quillet
