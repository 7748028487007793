/*
 * Checks when a daily activity opens, how long it says is left until the next reset, and how often
 * it announces a new day. The fixture stands in for the owner: it keeps the time of the last
 * taking, which the activity reads and writes through callbacks. Tests set that time back from
 * now, then ask directly or fire the update event while the clock moves on.
 */
#include "meta/DailyGift/TimedActivity.h"

#include "foundation/time/TimeSystem.h"
#include "support/EngineTest.h"

namespace quillet {
namespace {

// The clock stands at noon.
class TimedActivityTest : public EngineTest {
 protected:
  TimedActivity TakenHoursAgo(double hours, std::string resetTime) {
    last = TimedActivity::nowState() - TimeSpan::FromHours(hours);
    // The callbacks hold this fixture, so the activity must not outlive it, and a second call
    // moves the time an earlier activity reads.
    return TimedActivity({.resetTime_Getter = [resetTime] { return resetTime; },
                          .LastGiven_Getter = [this] { return last; },
                          .LastGiven_Setter = [this](TimeState time) { last = time; },
                          .autoUpdate = true});
  }

  TimeState last;
};

TEST_F(TimedActivityTest, OpensOncePerCalendarDay) {
  // At noon, 13 hours ago is 23:00 yesterday: a reset at 00:00 has passed since (-12), one at
  // 14:30 is still 2.5 hours ahead. After 37 hours a whole reset was missed, which also breaks the
  // run. Text that is no time counts as 00:00.
  const struct {
    double hoursAgo;
    const char* resetTime;
    TimedActivity::Availability expected;
    double hoursToNext;
  } kCases[] = {
      {11, "00:00", {}, 12},
      {13, "00:00", {.available = true}, -12},
      {13, "12:00", {.available = true}, 0},
      {13, "14:30", {}, 2.5},
      {13, "noon", {.available = true}, -12},
      {37, "14:30", {.available = true, .broken = true}, 2.5},
      {-48, "", {}, -12},
  };
  for (const auto& [hoursAgo, resetTime, expected, hoursToNext] : kCases) {
    SCOPED_TRACE(testing::Message() << hoursAgo << " h ago, reset at " << resetTime);
    TimedActivity activity = TakenHoursAgo(hoursAgo, resetTime);
    EXPECT_EQ(activity.CheckActivityAvalability(true), expected);
    EXPECT_NEAR(activity.TimeUntilNextActivity().TotalHours(), hoursToNext, 0.001);
  }
}

TEST_F(TimedActivityTest, TellsOfANewDayOnce) {
  TimedActivity activity = TakenHoursAgo(0, "00:00");
  int told = 0;
  activity.OnActivityIsAvalaible.Add([&told] { ++told; });
  // The checks fall at 12:00, 19:00, 02:00 and 09:00. The third is the first past midnight; the
  // fourth must not tell again.
  for (int check = 0; check < 4; ++check) {
    TimeSystem::OnAutoOnlineUpdate->Fire({}, TimeType::Offline, false);
    clock->Advance(7 * 3600);
  }
  EXPECT_EQ(told, 1);
  activity.UpdateLastGivenTime();
  EXPECT_FALSE(activity.IsActivityAvalaible);
}

// Fourteen hours east, the local date is already tomorrow's.
TEST_F(TimedActivityTest, TheDevicesZoneDoesNotMoveTheReset) {
  // Noon UTC on the 15th is 02:00 on the 16th here, and counting from that local date would put
  // the next midnight 36 hours off.
  struct FarEastClock : VirtualClock {
    TimeSpan ZoneOffset(DateTime) const override { return TimeSpan::FromHours(14); }
    DateTime UtcNow() const override { return DateTime::Parse("2030-01-15T12:00:00Z").value(); }
  };
  ProvideService<Clock>(std::make_shared<FarEastClock>());
  EXPECT_TRUE(TakenHoursAgo(24, "00:00").IsActivityAvalaible);
  EXPECT_LE(TakenHoursAgo(0, "00:00").TimeUntilNextActivity().TotalHours(), 24);
}

}  // namespace
}  // namespace quillet
