/*
 * Does the calendar work of DateTime on a single count of microseconds since 1970, as the wall
 * clock shows them. Dates are put together and taken apart without a time zone; only the two Unix
 * conversions ask the C library for the device's. Parse checks its result against ToString, so the
 * two must keep the same form.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <ctime>

#include "engine/data/Format.h"

namespace pyre {
namespace {

namespace chrono = std::chrono;

constexpr int kFirstCalendarYear = 1900;  // std::tm counts its years from here.
constexpr int kMillisecondsPerSecond = 1000;
constexpr int kMicrosecondsPerMillisecond = 1000;

chrono::sys_days DayOf(TimeSpan sinceEpoch) {
  // Rounding down, not towards zero, keeps moments before 1970 on their own day: one second before
  // the epoch is 31 December 1969.
  return chrono::sys_days(chrono::floor<chrono::days>(chrono::microseconds(sinceEpoch.TotalMicroseconds())));
}

TimeSpan SpanOf(chrono::microseconds duration) { return TimeSpan::FromMicroseconds(duration.count()); }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // A day past the end of its month counts on into the next, so 30 February 2026 becomes 2 March.
  // Parse relies on this to notice such dates.
  const chrono::sys_days date = chrono::year(year) / month / day;
  sinceEpoch =
      SpanOf(date.time_since_epoch() + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00 00:00:00";
  if (text.size() != kShape.size()) return std::nullopt;
  std::string stored(text);
  if (char& separator = stored[kShape.find(' ')]; separator == 'T') separator = ' ';

  // A part that is not a number counts as 0, which the comparison below then catches.
  const auto number = [&](size_t start, size_t length) { return ParseInt(text.substr(start, length)).value_or(0); };
  const DateTime moment(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
  // Stray characters and impossible dates, such as 30 February, do not survive the round trip.
  if (moment.ToString() != stored) return std::nullopt;
  return moment;
}

std::string DateTime::ToString() const {
  return Format("{0:0000}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
  const std::time_t seconds = milliseconds / kMillisecondsPerSecond;
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset is the one in force at that moment, summer time included. One hour east of UTC, 0
  // milliseconds becomes 01:00:00.
  return DateTime(SpanOf(chrono::milliseconds(milliseconds) + chrono::seconds(local.tm_gmtoff)));
}

std::int64_t DateTime::ToUnixMilliseconds() const {
  std::tm local{};
  local.tm_year = Year() - kFirstCalendarYear;
  local.tm_mon = Month() - 1;
  local.tm_mday = Day();
  local.tm_hour = Hour();
  local.tm_min = Minute();
  local.tm_sec = Second();
  // Lets mktime work out whether summer time applies.
  local.tm_isdst = -1;
  // mktime knows only whole seconds, so the milliseconds are added separately: a time of day of
  // 10:00:00.250 leaves 250.
  const std::int64_t fraction = TimeOfDay().TotalMicroseconds() / kMicrosecondsPerMillisecond % kMillisecondsPerSecond;
  return std::int64_t{std::mktime(&local)} * kMillisecondsPerSecond + fraction;
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(sinceEpoch)).year()); }
int DateTime::Month() const { return static_cast<unsigned>(chrono::year_month_day(DayOf(sinceEpoch)).month()); }
int DateTime::Day() const { return static_cast<unsigned>(chrono::year_month_day(DayOf(sinceEpoch)).day()); }
int DateTime::DayOfWeek() const { return chrono::weekday(DayOf(sinceEpoch)).c_encoding(); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
DateTime DateTime::Date() const { return DateTime(SpanOf(DayOf(sinceEpoch).time_since_epoch())); }

}  // namespace pyre
