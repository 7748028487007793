#pragma once

#include "platform/engine/DateTime.h"
#include "platform/engine/Record.h"

namespace quillet {

// Where a reported time came from.
enum class TimeType { Offline, Local, GMT };

// One moment, seen three ways.
class TimeState {
 public:
  TimeState() = default;
  TimeState(DateTime gmt, DateTime local, DateTime offline = DateTime::Now())
      : LocalTime(local), OfflineTime(offline), GMTTime(gmt) {}

  DateTime GetTime(bool local = false, bool avoidOnline = false) const {
    return avoidOnline ? OfflineTime : local ? LocalTime : GMTTime;
  }
  TimeState operator+(TimeSpan span) const {
    return {GMTTime + span, LocalTime + span, OfflineTime + span};
  }
  TimeState operator-(TimeSpan span) const { return *this + -span; }
  friend TimeState operator+(TimeSpan span, const TimeState& state) { return state + span; }
  friend TimeState operator-(TimeSpan span, const TimeState& state) { return state - span; }

  Json WriteJson() const;
  void ReadJson(const Json& json);

  DateTime LocalTime;    // corrected, in the device's zone
  DateTime OfflineTime;  // the device's clock
  DateTime GMTTime;      // corrected, universal
};

}  // namespace quillet
