/*
 * Fills in one reward of a day, and for a booster writes a time in words in place of an amount.
 */
#include "meta/DailyGift/DailyReward_Slate.h"

#include <fmt/core.h>

#include "DovrinLocalization/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace quillet {

void DailyReward_Slate::Initialize(const RewardData& data) {
  // A reward that Dress turns down gets no text and is not made visible here.
  if (Dress(data, WheelSpriteKey(data))) ActivateSlate(/*VideoAd_watched=*/false);
}

void DailyReward_Slate::ActivateSlate(bool VideoAd_watched) {
  myCG->SetAlpha(1);
  const bool booster = myData.Currency_Key == RewardData::BOOSTER_CURR_KEY;
  myAmountText->SetText(booster ? BoosterText() : AmountText(myData, VideoAd_watched));
}

std::string DailyReward_Slate::BoosterText() const {
  const BoosterTime time(myData.Amount);
  // Under an hour only the minutes are shown: 30 takes the plural word, 1 the singular.
  if (time.hours <= 0) {
    return fmt::format("{} {}", time.minutes,
                       Localization::Translate(time.minutes > 1 ? "<MINUTES>" : "<MINUTE>"));
  }
  return time.ToString() + " " + Localization::Translate(time.hours > 1 ? "<HOURS>" : "<HOUR>");
}

}  // namespace quillet
