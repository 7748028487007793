/*
 * Does calendar arithmetic on a count of ticks from the start of year 1, together with a kind that
 * says whether the moment is local or universal. Results are held to the representable range
 * instead of wrapping. Parsing goes through a Reader that notes the first mismatch and reads on,
 * so the helpers need no error paths and Parse checks once at the end. Conversions between local
 * and universal time ask the Clock service for the zone offset.
 */
#include "platform/engine/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>

#include "platform/engine/Service.h"
#include "platform/engine/Strings.h"

namespace quillet {
namespace {

using Kind = DateTime::Kind;
using Limits = std::numeric_limits<int64_t>;

constexpr int64_t kSecond = TimeSpan::kTicksPerSecond;
constexpr int64_t kMillisecond = kSecond / 1000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
constexpr int64_t kUnixEpochDay = 719'162;
constexpr int64_t kLastTick = 3'652'059 * kDay - 1;

// The packed form keeps the ticks in the low 62 bits and the kind in the two above.
constexpr int kKindShift = 62;
constexpr int64_t kTicksCeiling = int64_t{1} << kKindShift;

// std::chrono counts its days from 1970, so the days before that are taken off first.
std::chrono::year_month_day CalendarDate(int64_t ticks) {
  return std::chrono::sys_days(std::chrono::days(ticks / kDay - kUnixEpochDay));
}

// Takes a text apart from the left. After the first mismatch it is never Finished.
class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}

  bool Finished() const { return good_ && rest_.empty(); }
  bool AtDigit() const { return !rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9'; }

  bool Accept(std::string_view piece) {
    if (!rest_.starts_with(piece)) return false;
    rest_.remove_prefix(piece.size());
    return true;
  }
  void Require(bool condition) { good_ &= condition; }
  void Expect(std::string_view piece) { Require(Accept(piece)); }

  // Needs exactly `digits` digits: "7:" fails as a two-digit hour. The number is returned even
  // then, so callers must cope with a wrong one.
  int Number(int digits, int most) {
    int number = 0;
    for (; digits > 0 && AtDigit(); --digits, rest_.remove_prefix(1)) {
      number = number * 10 + (rest_[0] - '0');
    }
    Require(digits == 0 && number <= most);
    return number;
  }
  // Counts from 1.
  int OneOf(std::initializer_list<std::string_view> names) {
    // Accept also consumes the name it matches. Without a match the result is one more than the
    // number of names, 13 for a month.
    const auto found = std::ranges::find_if(names, [this](auto name) { return Accept(name); });
    Require(found != names.end());
    return static_cast<int>(found - names.begin()) + 1;
  }

 private:
  std::string_view rest_;
  bool good_ = true;
};

DateTime ExistingDate(Reader& reader, int year, int month, int day) {
  // Refuses 30 February, and year 0, which std::chrono would take. FromDate can still be called
  // with bad parts, as it brings them into range.
  reader.Require(year > 0 && (std::chrono::year(year) / month / day).ok());
  return DateTime::FromDate(year, month, day);
}

TimeSpan ReadTimeOfDay(Reader& reader) {
  int64_t ticks = reader.Number(2, 23) * kHour;
  reader.Expect(":");
  ticks += reader.Number(2, 59) * kMinute;
  // Seconds may be left out. 60 allows for a leap second: 23:59:60 becomes midnight of the next
  // day.
  if (reader.Accept(":")) ticks += reader.Number(2, 60) * kSecond;
  if (!reader.Accept(".")) return {ticks};
  // ".25" adds two tenths and five hundredths. Digits finer than a tick are read but add nothing,
  // as the unit has sunk to 0.
  for (int64_t unit = kSecond / 10; reader.AtDigit(); unit /= 10) {
    ticks += reader.Number(1, 9) * unit;
  }
  return {ticks};
}

TimeSpan ReadZoneOffset(Reader& reader) {
  if (reader.Accept("Z")) return {};
  const int sign = reader.OneOf({"+", "-"}) == 1 ? 1 : -1;
  const int64_t hours = reader.Number(2, 14) * kHour;
  // The colon is optional: "+05:30" and "+0530" are the same.
  reader.Accept(":");
  return {sign * (hours + reader.Number(2, 59) * kMinute)};
}

DateTime ReadIsoDate(Reader& reader) {
  const int year = reader.Number(4, 9999);
  reader.Expect("-");
  const int month = reader.Number(2, 12);
  reader.Expect("-");
  DateTime moment = ExistingDate(reader, year, month, reader.Number(2, 31));
  if (reader.Accept("T") || reader.Accept(" ")) moment = moment + ReadTimeOfDay(reader);
  // Text that ends here has no zone and keeps the default kind. Otherwise the offset is taken off:
  // 12:00+02:00 is 10:00 universal. After a mismatch this branch runs too, but Parse discards its
  // result.
  return reader.Finished() ? moment : (moment - ReadZoneOffset(reader)).WithKind(Kind::kUtc);
}

DateTime ReadHttpDate(Reader& reader) {
  // The weekday must be one of the seven names, but is not compared with the date.
  reader.OneOf({"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"});
  reader.Expect(", ");
  const int day = reader.Number(2, 31);
  reader.Expect(" ");
  const int month = reader.OneOf(
      {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});
  reader.Expect(" ");
  const DateTime date = ExistingDate(reader, reader.Number(4, 9999), month, day);
  reader.Expect(" ");
  const TimeSpan time = ReadTimeOfDay(reader);
  reader.Expect(" GMT");
  return (date + time).WithKind(Kind::kUtc);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  if (std::isnan(seconds)) return {};
  const double ticks = std::round(seconds * kSecond);
  // Converting a double outside the range of int64_t is undefined, so such spans, infinities
  // included, become the longest of their sign.
  if (std::abs(ticks) >= 0x1p63) return {ticks > 0 ? Limits::max() : Limits::min()};
  return {static_cast<int64_t>(ticks)};
}

// These are the parts of a span, not totals: 90 minutes has Hours 1 and Minutes 30. A negative
// span has negative parts.
int TimeSpan::Days() const { return static_cast<int>(ticks / kDay); }
int TimeSpan::Hours() const { return static_cast<int>(ticks % kDay / kHour); }
int TimeSpan::Minutes() const { return static_cast<int>(ticks % kHour / kMinute); }
int TimeSpan::Seconds() const { return static_cast<int>(ticks % kMinute / kSecond); }
int TimeSpan::Milliseconds() const { return static_cast<int>(ticks % kSecond / kMillisecond); }

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  int64_t sum = 0;
  if (!__builtin_add_overflow(ticks, other.ticks, &sum)) return {sum};
  // A sum can overflow only when both spans have the same sign, so one sign tells the direction.
  return {other.ticks > 0 ? Limits::max() : Limits::min()};
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  int64_t difference = 0;
  if (!__builtin_sub_overflow(ticks, other.ticks, &difference)) return {difference};
  // Here the signs must differ: taking away a negative span overflows upwards.
  return {other.ticks < 0 ? Limits::max() : Limits::min()};
}

DateTime::DateTime(int64_t ticks, Kind kind)
    : ticks_(std::clamp<int64_t>(ticks, 0, kLastTick)), kind_(kind) {}

// Year and month are clamped, but the day is counted on from the first of the month: 30 February
// 2023 is 2 March.
DateTime DateTime::FromDate(int year, int month, int day, Kind kind) {
  const std::chrono::sys_days first =
      std::chrono::year(std::clamp(year, 1, 9999)) / std::clamp(month, 1, 12) / 1;
  return DateTime((first.time_since_epoch().count() + kUnixEpochDay) * kDay, kind)
      .AddDays(day - 1.0);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
  return DateTime(kUnixEpochDay * kDay, Kind::kUtc).AddSeconds(seconds);
}

DateTime DateTime::Max() { return DateTime(kLastTick); }
DateTime DateTime::Now() { return UtcNow().ToLocal(); }
DateTime DateTime::UtcNow() { return Service<Clock>().UtcNow().WithKind(Kind::kUtc); }

DateTime DateTime::FromBinary(int64_t binary) {
  const int64_t ticks = binary & (kTicksCeiling - 1);
  // With the top bit clear, the ticks are taken as they stand. With it set, the moment is local
  // and its ticks are universal.
  if (binary >= 0) return DateTime(ticks, static_cast<Kind>(binary >> kKindShift));
  // The earliest local moments lie before universal tick 0, and are stored wrapped around.
  if (ticks > kTicksCeiling - kDay) return DateTime(0, Kind::kLocal);
  return DateTime(ticks, Kind::kUtc).ToLocal();
}

int64_t DateTime::ToBinary() const {
  // Local moments are stored as universal time, so they mean the same moment when read in another
  // zone.
  const int64_t ticks = kind_ == Kind::kLocal ? ToUniversal().ticks_ : ticks_;
  return ticks | static_cast<int64_t>(kind_) << kKindShift;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Reader reader(Strings::Trim(text));
  // ISO dates begin with a digit, HTTP dates with a weekday. Text left over after either makes the
  // whole parse fail.
  const DateTime moment = reader.AtDigit() ? ReadIsoDate(reader) : ReadHttpDate(reader);
  return reader.Finished() ? std::optional(moment) : std::nullopt;
}

std::string DateTime::Format(std::string_view pattern) const {
  const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()},
                                                     {"MM", Month()},
                                                     {"dd", Day()},
                                                     {"HH", Hour()},
                                                     {"mm", Minute()},
                                                     {"ss", Second()},
                                                     {"fff", TimeOfDay().Milliseconds()}};
  std::string text(pattern);
  for (const auto& [name, value] : fields) {
    // The name's length is the width: month 3 under "MM" gives 03, and 7 milliseconds give 007.
    // Only digits are put in, so later fields cannot match them.
    text = Strings::Replace(text, name, fmt::format("{:0{}}", value, name.size()));
  }
  return text;
}

DateTime DateTime::ToUniversal() const {
  if (kind_ == Kind::kUtc) return *this;
  // The offset depends on the answer, so a first guess finds the right side of a change of clocks.
  const Clock& clock = Service<Clock>();
  const DateTime asUniversal = WithKind(Kind::kUtc);
  // Say the offset goes from 1 to 2 hours at 01:00 universal. For 01:30 local the first guess
  // takes 2 hours and gives 23:30 the day before, where the offset is 1, so the answer is 00:30.
  return asUniversal - clock.ZoneOffset(asUniversal - clock.ZoneOffset(asUniversal));
}

DateTime DateTime::ToLocal() const {
  if (kind_ == Kind::kLocal) return *this;
  return WithKind(Kind::kLocal) + Service<Clock>().ZoneOffset(WithKind(Kind::kUtc));
}

double DateTime::UnixSeconds() const {
  // Only a moment marked local is converted; another kind counts as universal here, while
  // ToUniversal would treat it as local.
  const DateTime moment = kind_ == Kind::kLocal ? ToUniversal() : *this;
  return (moment - FromUnixSeconds(0)).TotalSeconds();
}

DateTime DateTime::Date() const { return *this - TimeOfDay(); }
TimeSpan DateTime::TimeOfDay() const { return {ticks_ % kDay}; }
int DateTime::Year() const { return static_cast<int>(CalendarDate(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned(CalendarDate(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(unsigned(CalendarDate(ticks_).day())); }
// Sunday is 0. Day 0 of the count is a Monday and gives 1; 1 January 1970 gives 719163 % 7 = 4, a
// Thursday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / kDay + 1) % 7); }

DateTime DateTime::operator+(TimeSpan span) const {
  // The sum saturates as a TimeSpan, and the constructor then clamps it to the calendar, so adding
  // a huge span gives the first or last moment.
  return DateTime((TimeSpan{ticks_} + span).ticks, kind_);
}

}  // namespace quillet
