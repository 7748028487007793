#pragma once

#include <vector>

#include "meta/DailyGift/DailyReward_Slate.h"
#include "platform/engine/Template.h"

namespace quillet {

class Animator;
class Text;
struct DailyGift;

enum class DailyGiftStateEnum {
  Opened,        // a past day
  ToOpen,        // the next gift, ready
  LockedIsNext,  // the next gift, not ready yet
  Locked,        // a later day
};

// One day in the daily gift's list.
class DailyGiftSlate : public Component {
 public:
  static constexpr float kHeightToOpen = 630;
  static constexpr float kHeight = 340;

  std::vector<Ref<Text>> DayTexts;
  // The three looks, and where each has its rewards.
  Ref<Node> CurrentGO, UpcomingGO, PastGO;
  Ref<Node> Spawn_Current, Spawn_UpComing, Spawn_Past;
  Ref<Animator> myAnimator;  // with the boolean "active"
  // Today's Collect, which comes in with the boolean "offered" once a tap on it will be taken.
  Ref<Animator> collectAnimator;
  static constexpr char kOffered[] = "offered";
  Pool<DailyReward_Slate> Pool_Reward;

  // Only a gift that is ready keeps the callback.
  void Initialize(int index, const DailyGift& gift, Action callbackOnClick);
  DailyGiftStateEnum State() const { return myState; }
  void Clicked();
  // Brings in today's Collect, on the slate that has one.
  void OfferCollect();

 private:
  Node& ShowLook();

  DailyGiftStateEnum myState = DailyGiftStateEnum::Locked;
  Action OnClick;
};

}  // namespace quillet
