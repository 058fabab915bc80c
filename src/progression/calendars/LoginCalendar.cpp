/*
 * Works out which days of a calendar are claimed, due or still to come from two saved values, the
 * number of claims and the time of the last one. It keeps accessors and not values, so every
 * question reads the save afresh. Callers must check IsDue before Claim.
 */
#include "progression/calendars/LoginCalendar.h"

#include "foundation/rules/TimeRules.h"
#include "foundation/save/AccountSave.h"
#include "foundation/tables/GameData.h"
#include "progression/widgets/Countdown.h"

namespace pyre {

LoginCalendar LoginCalendar::Daily() {
  return {Tables().dailyGifts,
          true,
          {AccountSave::GetToday, AccountSave::SetToday, AccountSave::GetTimeLogin, AccountSave::SetTimeLogin}};
}

LoginCalendar LoginCalendar::FirstWeek() {
  return {Tables().sevenDayLogin,
          false,
          {AccountSave::GetToday7DayReward, AccountSave::SetToday7DayReward, AccountSave::GetTimeLogin7DayReward,
           AccountSave::SetTimeLogin7DayReward}};
}

DataElementGift LoginCalendar::GiftOf(int day) const {
  const ElementDailyGiftData& entry = days.data.at(day);
  return {entry.typeGift, entry.amount};
}

DayState LoginCalendar::StateOf(int day) const {
  // With three days claimed, days 0 to 2 are Claimed, day 3 is Claimable or Tomorrow, and the rest
  // are Later.
  const int next = today();
  if (day < next) return DayState::Claimed;
  if (day > next) return DayState::Later;
  return IsDue() ? DayState::Claimable : DayState::Tomorrow;
}

bool LoginCalendar::IsDue() const { return IsNewDay() && !IsFinished(); }

DateTime LoginCalendar::DueAt() const { return NextMidnight(DateTime::Parse(save.getTime()).value_or(DateTime())); }

DataElementGift LoginCalendar::Claim() const {
  // Read before the save changes, because both writes below alter what today() returns.
  const int day = today();
  save.setCount(day + 1);
  save.setTime(Clock::ResistantNow().ToString());
  return GiftOf(day);
}

bool LoginCalendar::IsNewDay() const { return Helper::CheckNewDay(save.getTime(), true); }

int LoginCalendar::today() const {
  const int claimed = save.getCount();
  // A full round starts again only on a new day. Until then the count stays at its end, and every
  // cell remains claimed.
  const bool startsAgain = repeats && claimed >= DayCount() && IsNewDay();
  return startsAgain ? 0 : claimed;
}

}  // namespace pyre
