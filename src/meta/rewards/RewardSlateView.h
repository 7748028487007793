#pragma once

#include "meta/rewards/RewardData.h"
#include "ui/toolkit/ShineAnimation.h"

namespace quillet {

class CanvasGroup;
class Text;

// One reward on screen, as its picture and its amount: what the slates of the chest and of the
// special offer have in common.
class RewardSlateView : public Component {
 public:
  Ref<Image> myRewardImage;
  Ref<Image> myRewardImage_Shine;  // shown in its place for a reward that shines
  Ref<Image> amountBackImage;
  Ref<Text> myAmountText;
  ShineAnimation ShineAnim;
  Ref<CanvasGroup> myCG;
  float ShineDelay = 2;

  // "+5", or for a booster its time: "2h", "1:30".
  static std::string AmountText(const RewardData& reward, bool VideoAd_watched = false);

  void OnDisabled() override { ShineCor.Stop(); }

 protected:
  struct BoosterTime {
    explicit BoosterTime(int totalMinutes);
    std::string ToString() const;
    int hours;
    int minutes;
  };

  // The key of its picture, where the streak and the booster have those of the prize wheel.
  static std::string WheelSpriteKey(const RewardData& data);
  // Puts the reward on the slate, still transparent. A slate without a picture hides, and answers
  // false.
  bool Dress(const RewardData& data, const std::string& spriteKey);

  RewardData myData;

 private:
  Routine ShineLoop();

  RoutineHandle ShineCor;
};

}  // namespace quillet
