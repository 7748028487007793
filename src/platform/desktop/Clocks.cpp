/*
 * Reads the time and the zone from the system, unless the virtual clock replaces them.
 */
#include "platform/desktop/Clocks.h"

#include <chrono>
#include <ctime>

namespace quillet {

DateTime SystemClock::UtcNow() const {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixSeconds(0) + TimeSpan{duration_cast<Ticks>(sinceEpoch).count()};
}

TimeSpan SystemClock::ZoneOffset(DateTime utc) const {
  const auto seconds = static_cast<std::time_t>(utc.UnixSeconds());
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff is in seconds east of UTC, daylight saving included, so an hour ahead gives 3600
  // times kTicksPerSecond.
  return {local.tm_gmtoff * TimeSpan::kTicksPerSecond};
}

DateTime VirtualClock::DefaultStart() {
  return DateTime::FromDate(2030, 1, 15, DateTime::Kind::kUtc).AddHours(12);
}

TimeSpan VirtualClock::ZoneOffset(DateTime utc) const {
  // The system's zone is asked about the given time, not about the real present.
  return zoneOffset ? *zoneOffset : SystemClock::ZoneOffset(utc);
}

}  // namespace quillet
