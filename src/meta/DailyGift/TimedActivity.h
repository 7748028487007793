#pragma once

#include <functional>
#include <string>

#include "foundation/time/TimeState.h"
#include "platform/engine/Signal.h"

namespace quillet {

// A once-a-day gate, on the calendar of the corrected universal clock. Its owner stores the moment
// of the last take.
class TimedActivity : public Object {
 public:
  static constexpr char default_resetTime[] = "00:00";

  struct Setup {
    std::function<std::string()> resetTime_Getter;  // "HH:mm"; optional
    std::function<TimeState()> LastGiven_Getter;
    std::function<void(TimeState)> LastGiven_Setter;
    bool InitLastToNow = false;
    bool autoUpdate = false;  // checks again whenever the time system does
    std::function<void(bool broken)> resetedOnFirstCheck;  // called at once, if it is available
  };
  struct Availability {
    bool available = false;
    bool broken = false;  // a whole day has gone by without a take
    bool operator==(const Availability&) const = default;
  };

  bool IsActivityAvalaible = false;  // as of the latest check
  Signal<bool /*broken*/> OnActivityIsAvalaible;

  explicit TimedActivity(Setup setup);

  Availability CheckActivityAvalability(bool avoidEvent);
  void UpdateLastGivenTime();
  TimeSpan TimeUntilNextActivity() const;  // negative once it is due
  DateTime todaysReset() const;
  static TimeState nowState();

 private:
  Availability Judge() const;
  void AutoUpdate() { CheckActivityAvalability(/*avoidEvent=*/false); }

  Setup setup_;
};

}  // namespace quillet
