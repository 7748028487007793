/*
 * Dresses one day of the list by where it stands against the next gift. The state is worked out
 * once, in Initialize, and it picks the look, the height, the parent of the rewards and whether a
 * tap does anything. A gift that becomes ready later changes the slate only when Initialize runs
 * again.
 */
#include "meta/DailyGift/DailyGiftSlate.h"

#include "meta/DailyGift/DailyGiftManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "ui/SoundFrameWork/SoundSystem.h"

namespace quillet {
namespace {

using enum DailyGiftStateEnum;

// With day 2 next, days 0 and 1 are Opened, 2 is ToOpen or LockedIsNext, and 3 onward is Locked.
DailyGiftStateEnum StateOf(int day) {
  auto& gifts = *DailyGiftManager::i();
  if (day < gifts.NextDay()) return Opened;
  if (day > gifts.NextDay()) return Locked;
  return gifts.isGiftReady() ? ToOpen : LockedIsNext;
}

}  // namespace

void DailyGiftSlate::Initialize(int index, const DailyGift& gift, Action callbackOnClick) {
  myState = StateOf(index);
  OnClick = myState == ToOpen ? std::move(callbackOnClick) : nullptr;
  for (Text* text : DayTexts) text->SetText(std::to_string(index + 1));

  Pool_Reward.ReturnAll();
  Pool_Reward.parent = ShowLook();
  for (const RewardData& reward : gift.Rewards) {
    DailyReward_Slate& slate = Pool_Reward.Take();
    slate.node().SetParent(*Pool_Reward.parent);
    slate.Initialize(reward);
  }
}

// Answers the place of the look's rewards.
Node& DailyGiftSlate::ShowLook() {
  CurrentGO->SetActive(myState == ToOpen);
  UpcomingGO->SetActive(myState == LockedIsNext || myState == Locked);
  PastGO->SetActive(myState == Opened);
  node().SetSize(kVertical, myState == ToOpen ? kHeightToOpen : kHeight);
  if (myState == ToOpen) return *Spawn_Current;
  return myState == Opened ? *Spawn_Past : *Spawn_UpComing;
}

void DailyGiftSlate::OfferCollect() {
  if (myState == ToOpen && collectAnimator) collectAnimator->SetBool(kOffered, true);
}

void DailyGiftSlate::Clicked() {
  // The callback stays set after a tap; the step kept by DailyGiftPanelUI is what stops a second
  // tap from giving again.
  if (!OnClick) return;
  SoundSystem::Play("click");
  OnClick();
}

}  // namespace quillet
