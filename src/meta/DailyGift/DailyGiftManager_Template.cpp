/*
 * Turns a schedule text and a daily gate into gifts handed out in order. The text is parsed into a
 * list, the profile holds the index of the next day, and TimedActivity says whether a new gift is
 * due. Both ways of giving read the gift first, then move the index, stamp the time and ask for a
 * save, and announce the gift last.
 */
#include "meta/DailyGift/DailyGiftManager_Template.h"

#include "foundation/events/EconomyEvents.h"
#include "foundation/persistence/Profile.h"
#include "game/GameFlow/GameFlow.h"
#include "meta/rewards/ChestPopUp.h"
#include "platform/engine/Strings.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {

void DailyGiftManager_Template::Initialize() {
  InitTimedActivity();
  // The activity's first check ran in its constructor, without an event, so a gift that is ready
  // from the start fires nothing here; isGiftReady tells of it.
  timedActivity->OnActivityIsAvalaible = OnDailyGiftReady;
  DoSchedule();
}

void DailyGiftManager_Template::InitTimedActivity() {
  // A new profile that may not claim at once counts as having taken a gift now, so its first one
  // opens on the day after.
  timedActivity.emplace(TimedActivity::Setup{
      .LastGiven_Getter = [] { return Profile::instance()->LastGivenGiftTime(); },
      .LastGiven_Setter = [](TimeState time) { Profile::instance()->SetLastGivenGiftTime(time); },
      .InitLastToNow = Profile::instance()->NewProfile && !StartsReclamaible(),
      .autoUpdate = true});
}

TimedActivity& DailyGiftManager_Template::Activity() {
  if (!timedActivity) InitTimedActivity();
  return *timedActivity;
}

void DailyGiftManager_Template::DoSchedule() {
  _DailyGiftScheduleList.clear();
  for (const std::string& day : Strings::Split(DailyGifts_Serialized(), ",")) {
    _DailyGiftScheduleList.emplace_back().Rewards = RewardData::Deserialize_Rewards(day);
  }
}

const std::vector<DailyGift>& DailyGiftManager_Template::DailyGiftScheduleList() {
  if (_DailyGiftScheduleList.empty()) DoSchedule();
  return _DailyGiftScheduleList;
}

int DailyGiftManager_Template::NextGiftIndex() const {
  return Profile::instance()->NextGiftIndex();
}

int DailyGiftManager_Template::NextDay() {
  // A stored index of 9 in a schedule of 7 days gives 6, the last day.
  return std::clamp(NextGiftIndex(), 0, static_cast<int>(DailyGiftScheduleList().size()) - 1);
}

DailyGift DailyGiftManager_Template::GivePlayerDailyGift() {
  // Day and gift are read before MoveOnFrom, after which NextDay may already name another day.
  const int day = NextDay();
  DailyGift gift = NextGift();
  // The chest takes the place of the gift's card, on its dimmer, and hides the board as the card
  // did: over the board alone it stood among the grid's tiles and the wheel's letters.
  const bool fromTheCard = PopUp::IsAdvancedPopUpActive(PopUp::DAILYGIFT_ADV_POPUP);
  ChestPopUp::SetChest_Normal(gift.Rewards, {.Title_Key = ChestPopUp::REWARD_TITLE_DAILY_GIFT,
                                             .instant = true,
                                             .onDimmer = fromTheCard,
                                             .overItsLandscape = true});
  MoveOnFrom(day, ResetsOnFinish());
  Announce(gift, day);
  return gift;
}

DailyGift DailyGiftManager_Template::GivePlayerDailyGift_fromMarket() {
  DailyGift gift = NextGift();
  MoveOnFrom(NextDay(), /*startOver=*/true);
  RewardData::GiveRewardsToPlayer(gift.Rewards);
  Announce(gift, NextGiftIndex());
  return gift;
}

// With 7 days, day 2 leads to 3, while day 6 leads to 0 when starting over and otherwise stays 6.
void DailyGiftManager_Template::MoveOnFrom(int day, bool startOver) {
  const bool last = day + 1 >= std::ssize(DailyGiftScheduleList());
  const int afterLast = startOver ? 0 : day;
  Profile::instance()->SetNextGiftIndex(last ? afterLast : day + 1);
  UpdateLastGivenTime();
  GameFlow::SaveThisFrame();
}

void DailyGiftManager_Template::Announce(const DailyGift& gift, int index) {
  OnGiftRecieved.Fire(gift);
  FireActiveDailyGift(false);
  // Gift points at the giving method's own copy, so a listener that needs it later has to copy it.
  GEvent_Day_DailyGiftRecieved{.Gift = &gift, .index = index}.FireEvent(
      "DailyGift: Gift was given to the player");
}

void DailyGiftManager_Template::FireActiveDailyGift(bool active) {
  GEvent_IAPS_DailyGift{.active = active}.FireEvent("Activamos el daily gift");
}

}  // namespace quillet
