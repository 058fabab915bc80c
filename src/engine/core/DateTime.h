#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pyre {

/// A length of time, exact to the microsecond; it may be negative.
class TimeSpan {
 public:
  static constexpr int kSecondsPerMinute = 60;
  static constexpr int kSecondsPerHour = 3600;
  static constexpr int kSecondsPerDay = 86400;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromMicroseconds(std::int64_t count) { return TimeSpan(count); }
  static constexpr TimeSpan FromSeconds(double count) {
    return TimeSpan(static_cast<std::int64_t>(count * kMicrosecondsPerSecond + (count < 0 ? -0.5 : 0.5)));
  }
  static constexpr TimeSpan FromMinutes(double count) { return FromSeconds(count * kSecondsPerMinute); }
  static constexpr TimeSpan FromHours(double count) { return FromSeconds(count * kSecondsPerHour); }
  static constexpr TimeSpan FromDays(double count) { return FromSeconds(count * kSecondsPerDay); }

  constexpr std::int64_t TotalMicroseconds() const { return microseconds; }
  constexpr double TotalSeconds() const { return static_cast<double>(microseconds) / kMicrosecondsPerSecond; }
  constexpr double TotalMinutes() const { return TotalSeconds() / kSecondsPerMinute; }
  constexpr double TotalHours() const { return TotalSeconds() / kSecondsPerHour; }
  constexpr double TotalDays() const { return TotalSeconds() / kSecondsPerDay; }

  /// The places of a countdown: whole days, and what is left over in each smaller unit.
  constexpr int Days() const { return static_cast<int>(WholeSeconds() / kSecondsPerDay); }
  constexpr int Hours() const { return static_cast<int>(WholeSeconds() % kSecondsPerDay / kSecondsPerHour); }
  constexpr int Minutes() const { return static_cast<int>(WholeSeconds() % kSecondsPerHour / kSecondsPerMinute); }
  constexpr int Seconds() const { return static_cast<int>(WholeSeconds() % kSecondsPerMinute); }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(microseconds + other.microseconds); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(microseconds - other.microseconds); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  static constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

  constexpr explicit TimeSpan(std::int64_t count) : microseconds(count) {}
  constexpr std::int64_t WholeSeconds() const { return microseconds / kMicrosecondsPerSecond; }

  std::int64_t microseconds = 0;
};

/// A moment as the calendar and the clock on the wall show it, with no time zone. The default is 1970-01-01 00:00:00.
class DateTime {
 public:
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  /// Reads the stored form, "2026-03-04 10:00:00" (a "T" may stand for the blank); nothing for any other text.
  static std::optional<DateTime> Parse(std::string_view text);
  /// The stored form, the same in every locale. It drops the fraction of a second.
  std::string ToString() const;

  /// Both convert through the device's time zone.
  static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
  std::int64_t ToUnixMilliseconds() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  /// Sunday is 0, Saturday 6.
  int DayOfWeek() const;
  /// The first of January is 1.
  int DayOfYear() const;
  /// The midnight at which this day began.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return *this - Date(); }

  constexpr DateTime operator+(TimeSpan span) const { return DateTime(sinceEpoch + span); }
  constexpr DateTime operator-(TimeSpan span) const { return DateTime(sinceEpoch - span); }
  constexpr TimeSpan operator-(DateTime earlier) const { return sinceEpoch - earlier.sinceEpoch; }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  constexpr explicit DateTime(TimeSpan span) : sinceEpoch(span) {}

  TimeSpan sinceEpoch;
};

}  // namespace pyre
