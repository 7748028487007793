#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/utils/Singleton.h"
#include "meta/DailyGift/DailyGift.h"
#include "meta/DailyGift/TimedActivity.h"

namespace quillet {

// Hands out one gift a day, walking through a schedule. The place in it and the moment of the last
// gift are kept in the profile. Missed days cost nothing.
class DailyGiftManager_Template : public SingletonNonPersistant<DailyGiftManager_Template> {
 public:
  Signal<bool /*days were missed*/> OnDailyGiftReady;  // only for listeners added before Initialize
  Signal<const DailyGift&> OnGiftRecieved;

  virtual std::string DailyGifts_Serialized() const = 0;
  virtual bool ResetOnFail() const = 0;
  virtual bool StartsReclamaible() const = 0;
  virtual bool ResetsOnFinish() const = 0;

  virtual void Initialize();
  void DoSchedule();
  const std::vector<DailyGift>& DailyGiftScheduleList();  // at least one day

  int NextGiftIndex() const;  // as stored: the schedule may have shrunk since
  int NextDay();              // the same, held within the schedule
  const DailyGift& NextGift() { return DailyGiftScheduleList()[NextDay()]; }
  bool isGiftReady() { return Activity().IsActivityAvalaible; }
  TimeSpan TimeToNextGift() { return Activity().TimeUntilNextActivity(); }
  void UpdateLastGivenTime() { Activity().UpdateLastGivenTime(); }

  // Neither asks whether the gift is ready. The first goes through the chest, the second shows
  // nothing.
  DailyGift GivePlayerDailyGift();
  DailyGift GivePlayerDailyGift_fromMarket();
  static void FireActiveDailyGift(bool active);

 private:
  void InitTimedActivity();
  TimedActivity& Activity();
  void MoveOnFrom(int day, bool startOver);
  void Announce(const DailyGift& gift, int index);

  std::optional<TimedActivity> timedActivity;
  std::vector<DailyGift> _DailyGiftScheduleList;
};

}  // namespace quillet
