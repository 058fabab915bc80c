#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "foundation/tables/rewards/RewardTables.h"

namespace pyre {

enum class DayState { Claimed, Claimable, Tomorrow, Later };

/// The saved progress through a calendar of one gift a day, by the clock that resists changes.
class LoginCalendar {
 public:
  /// Four weeks, which then start again.
  static LoginCalendar Daily();
  /// A new player's seven days, which come only once.
  static LoginCalendar FirstWeek();

  int DayCount() const { return static_cast<int>(days.data.size()); }
  /// Days count from 0.
  DataElementGift GiftOf(int day) const;
  DayState StateOf(int day) const;
  bool IsDue() const;
  /// The midnight after the last claim.
  DateTime DueAt() const;
  bool IsFinished() const { return !repeats && today() >= DayCount(); }

  /// Ticks off the day that is due, and gives its gift for the caller to grant.
  DataElementGift Claim() const;

 private:
  /// The accessors of its two saved values.
  struct Save {
    int (*getCount)();
    void (*setCount)(int);
    std::string (*getTime)();
    void (*setTime)(const std::string&);
  };

  LoginCalendar(const DailyGiftData& days, bool repeats, Save save) : days(days), repeats(repeats), save(save) {}
  bool IsNewDay() const;
  /// How many days are claimed, which is also the next day to claim.
  int today() const;

  const DailyGiftData& days;
  bool repeats;
  Save save;
};

}  // namespace pyre
