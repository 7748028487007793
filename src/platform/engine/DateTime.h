#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// A length of time in ticks of 100 ns. Arithmetic saturates instead of overflowing.
struct TimeSpan {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  int64_t ticks = 0;

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMilliseconds() const { return TotalSeconds() * 1000; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  double TotalDays() const { return TotalSeconds() / 86400; }
  // The parts of the span, each with its sign.
  int Days() const;
  int Hours() const;
  int Minutes() const;
  int Seconds() const;
  int Milliseconds() const;

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const { return TimeSpan{} - *this; }
  auto operator<=>(const TimeSpan&) const = default;
};

// A moment, in ticks since 0001-01-01 00:00, held to the years 1 to 9999. Moments compare and
// subtract by their ticks alone, whatever their kinds.
class DateTime {
 public:
  enum class Kind { kUnspecified, kUtc, kLocal };

  DateTime() = default;  // the earliest moment
  explicit DateTime(int64_t ticks, Kind kind = Kind::kUnspecified);
  static DateTime FromDate(int year, int month, int day, Kind kind = Kind::kUnspecified);
  static DateTime FromUnixSeconds(double seconds);
  static DateTime Max();

  // From the Clock service.
  static DateTime Now();
  static DateTime UtcNow();

  // The stored form: the ticks, with the kind in the top two bits. A local moment is stored by its
  // universal ticks, and read back in the zone of the day.
  static DateTime FromBinary(int64_t binary);
  int64_t ToBinary() const;

  // "2030-01-15T12:00:00Z", with optional fraction and offset, and "Tue, 15 Jan 2030 12:00:00 GMT".
  // A text with a zone gives a universal moment.
  static std::optional<DateTime> Parse(std::string_view text);
  // Replaces yyyy, MM, dd, HH, mm, ss and fff.
  std::string Format(std::string_view pattern) const;

  int64_t Ticks() const { return ticks_; }
  Kind GetKind() const { return kind_; }
  DateTime WithKind(Kind kind) const { return DateTime(ticks_, kind); }
  // An unspecified moment is taken to be of the other kind.
  DateTime ToUniversal() const;
  DateTime ToLocal() const;
  double UnixSeconds() const;

  DateTime Date() const;  // midnight
  TimeSpan TimeOfDay() const;
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfWeek() const;  // 0 is Sunday
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return {ticks_ - other.ticks_}; }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  int64_t ticks_ = 0;
  Kind kind_ = Kind::kUnspecified;
};

// The device's clock and its zone.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime UtcNow() const = 0;
  // Local time less universal time, at that universal moment.
  virtual TimeSpan ZoneOffset(DateTime utc) const = 0;
};

}  // namespace quillet
