/*
 * Opens a gate once a day by comparing calendar dates and then the time of day. Judge works the
 * state out afresh from the stored last take, CheckActivityAvalability keeps it and fires when the
 * gate goes from shut to open, and UpdateLastGivenTime shuts it again.
 */
#include "meta/DailyGift/TimedActivity.h"

#include "foundation/time/TimeSystem.h"
#include "platform/engine/Strings.h"

namespace quillet {
namespace {

// What is no time of day counts as midnight.
TimeSpan ParseTimeOfDay(const std::string& text) {
  const auto parts = Strings::Split(text, ":");
  if (parts.size() != 2) return {};
  // What can't be read becomes -1 and fails the range check below, as the hour of 24:00 does; 7:30
  // gives seven and a half hours.
  const int hours = Strings::ParseInt(parts[0]).value_or(-1);
  const int minutes = Strings::ParseInt(parts[1]).value_or(-1);
  if (hours < 0 || hours >= 24 || minutes < 0 || minutes >= 60) return {};
  return TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes);
}

}  // namespace

TimedActivity::TimedActivity(Setup setup) : setup_(std::move(setup)) {
  // Comes before the first check, which then finds a take from today and leaves the gate shut.
  if (setup_.InitLastToNow) UpdateLastGivenTime();
  const auto [available, broken] = CheckActivityAvalability(/*avoidEvent=*/true);
  if (available && setup_.resetedOnFirstCheck) setup_.resetedOnFirstCheck(broken);
  if (setup_.autoUpdate) TimeSystem::OnAutoOnlineUpdate->Add(this, &TimedActivity::AutoUpdate);
}

TimedActivity::Availability TimedActivity::CheckActivityAvalability(bool avoidEvent) {
  const Availability now = Judge();
  const bool was = std::exchange(IsActivityAvalaible, now.available);
  if (now.available && !was && !avoidEvent) OnActivityIsAvalaible.Fire(now.broken);
  return now;
}

TimedActivity::Availability TimedActivity::Judge() const {
  const DateTime now = nowState().GMTTime;
  const int days = (now.Date() - setup_.LastGiven_Getter().GMTTime.Date()).Days();
  if (days <= 0) return {};
  // Dates count, not hours: a take at 23:50 is one day old at 00:10, and with a midnight reset the
  // gate is open again.
  if (days == 1) return {.available = now >= todaysReset()};
  return {.available = true, .broken = true};
}

void TimedActivity::UpdateLastGivenTime() {
  // Cleared here so that the next opening counts as a change and fires.
  IsActivityAvalaible = false;
  setup_.LastGiven_Setter(nowState());
}

TimeSpan TimedActivity::TimeUntilNextActivity() const {
  const DateTime now = nowState().GMTTime;
  const bool takenToday = setup_.LastGiven_Getter().GMTTime.Date() == now.Date();
  // With a midnight reset and a take today, 22:30 leaves an hour and a half.
  return todaysReset().AddDays(takenToday ? 1 : 0) - now;
}

DateTime TimedActivity::todaysReset() const {
  const auto& resetTime = setup_.resetTime_Getter;
  return nowState().GMTTime.Date() + ParseTimeOfDay(resetTime ? resetTime() : default_resetTime);
}

TimeState TimedActivity::nowState() { return TimeSystem::CreateFakeGMTTime(); }

}  // namespace quillet
