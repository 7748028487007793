#pragma once

#include <optional>

#include "platform/engine/DateTime.h"

namespace quillet {

// The computer's clock, in the zone that TZ or the system names.
class SystemClock : public Clock {
 public:
  DateTime UtcNow() const override;
  TimeSpan ZoneOffset(DateTime utc) const override;
};

// A clock that moves only when it is told to.
class VirtualClock : public SystemClock {
 public:
  static DateTime DefaultStart();  // 2030-01-15T12:00:00Z

  DateTime UtcNow() const override { return now; }
  TimeSpan ZoneOffset(DateTime utc) const override;
  void Advance(double seconds) { now = now.AddSeconds(seconds); }

  DateTime now = DefaultStart();
  std::optional<TimeSpan> zoneOffset;  // instead of the system's zone
};

}  // namespace quillet
