/*
 * Holds what reward slates share: the text of an amount and the dressing of the picture. Dress
 * stores the record in myData and leaves the slate transparent, so the derived slate decides when
 * to show it and which amount to write.
 */
#include "meta/rewards/RewardSlateView.h"

#include "foundation/trace/Trace.h"
#include "foundation/utils/ImageDictionary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace quillet {

// A remainder of 59 minutes counts as a full hour: 119 becomes 2 hours and 0 minutes.
RewardSlateView::BoosterTime::BoosterTime(int totalMinutes)
    : hours(totalMinutes / 60), minutes(totalMinutes % 60) {
  if (minutes != 59) return;
  ++hours;
  minutes = 0;
}

std::string RewardSlateView::BoosterTime::ToString() const {
  // 65 minutes give "1:05", and 120 give "2".
  return minutes > 0 ? fmt::format("{}:{:02}", hours, minutes) : std::to_string(hours);
}

std::string RewardSlateView::AmountText(const RewardData& reward, bool VideoAd_watched) {
  const int amount = VideoAd_watched ? reward.VideoRewarded_Amount : reward.Amount;
  if (reward.Currency_Key != RewardData::BOOSTER_CURR_KEY) {
    return fmt::format("{}{}", reward.HasPlus ? "+" : "", amount);
  }
  const BoosterTime time(amount);
  // The unit is added only to whole hours, after the rounding: 120 gives "2h", 90 gives "1:30".
  return time.ToString() + (time.minutes > 0 ? "" : "h");
}

std::string RewardSlateView::WheelSpriteKey(const RewardData& data) {
  const std::string& key = data.Sprite_Key;
  return key == "Streak" || key == "Booster" ? key + "_Rou" : key;
}

// Returns false, with the node switched off, if there is no picture; the caller should then stop.
bool RewardSlateView::Dress(const RewardData& data, const std::string& spriteKey) {
  myCG->SetAlpha(0);
  myData = data;
  const Sprite* picture = ImageDictionary::GetImage(spriteKey);
  if (!picture) {
    Trace::LogError("PopUpReward_Slate: Cannot Find Sprite for Reward: " + data.Sprite_Key);
    node().SetActive(false);
    return false;
  }
  myRewardImage->SetSprite(picture);
  myRewardImage_Shine->SetSprite(picture);
  myRewardImage->node().SetActive(!data.HasShineAnim);
  myRewardImage_Shine->node().SetActive(data.HasShineAnim);
  // A slate can be dressed again, and a second loop would sweep over the first.
  if (data.HasShineAnim && !ShineCor) ShineCor = StartRoutine(ShineLoop());
  myAmountText->SetColor(ImageDictionary::GetColor(data.AmountColor_Key));
  // A discount has amount 0, so it gets no backing.
  amountBackImage->node().SetActive(data.Amount > 0);
  return true;
}

// Never ends by itself; the waits in each turn are what give control back.
Routine RewardSlateView::ShineLoop() {
  for (;;) {
    co_await ShineAnim.Sweep();
    co_await Seconds(ShineDelay);
  }
}

}  // namespace quillet
