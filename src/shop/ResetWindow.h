#pragma once

#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace pyre {

/// The stretch of the device's day for which an offer holds. It ends a second before midnight, or before noon, and a
/// shop remembers one by the moment it began.
class ResetWindow {
 public:
  static constexpr ResetWindow Day() { return ResetWindow(TimeSpan::FromDays(1)); }
  static constexpr ResetWindow HalfDay() { return ResetWindow(TimeSpan::FromDays(0.5)); }

  /// Of the window that is running.
  DateTime End() const;
  std::string Start() const { return (End() - length).ToString(); }
  /// Of the window that the moment's noon or midnight closes, which in its last second is over already.
  std::string StartAround(DateTime moment) const { return (EndAround(moment) - length).ToString(); }
  /// Whether the window with that stored start is over; true for an empty or unreadable one.
  bool HasPassed(std::string_view start) const;

 private:
  constexpr explicit ResetWindow(TimeSpan span) : length(span) {}
  DateTime EndAround(DateTime moment) const;

  TimeSpan length;
};

}  // namespace pyre
