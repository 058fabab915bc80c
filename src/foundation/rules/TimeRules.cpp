/*
 * Turns stored date texts into day counts, resets and countdowns, and plain numbers into clock
 * texts. CheckNewDay, GetCountDay and the offer countdown share SinceStartOfDay, which measures
 * from midnight of the stored day, so they follow calendar days, while GetSeconds measures from
 * the exact moment. A stored text may fail to parse, and each rule picks its own answer for that.
 */
#include "foundation/rules/TimeRules.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "foundation/OnlineHooks.h"

namespace pyre::Helper {
namespace {

constexpr TimeSpan kOfferWindow = TimeSpan::FromDays(1);
constexpr TimeSpan kStarterWindow = TimeSpan::FromDays(3);
constexpr float kServerTimeoutSeconds = 10;

// Stored at 23:50 on the 4th and asked at 00:10 on the 5th, this gives 24 hours 10 minutes, so one
// whole day counts although only 20 minutes have passed.
TimeSpan SinceStartOfDay(DateTime moment, bool isUnbiasedTime) {
  return (isUnbiasedTime ? Clock::ResistantNow() : Clock::Now()) - moment.Date();
}

}  // namespace

bool CheckNewDay(std::string_view stringTimeCheck, bool isUnbiasedTime) {
  const auto stored = DateTime::Parse(stringTimeCheck);
  return !stored || SinceStartOfDay(*stored, isUnbiasedTime).Days() >= 1;
}

// An empty text gives -1, but a text that cannot be read gives 0, as if it were from today.
// CheckNewDay answers true to both.
int GetCountDay(std::string_view stringTimeCheck, bool isUnbiasedTime) {
  if (stringTimeCheck.empty()) return -1;
  const auto stored = DateTime::Parse(stringTimeCheck);
  return stored ? SinceStartOfDay(*stored, isUnbiasedTime).Days() : 0;
}

bool IsResetFollowHour(std::string_view strTimeCheck, int hour) {
  const auto stored = DateTime::Parse(strTimeCheck);
  return !stored || (stored->Hour() < hour && Clock::ResistantNow().Hour() >= hour);
}

int GetSeconds(std::string_view stringTimeCheck) {
  constexpr double kMostSeconds = std::numeric_limits<int>::max();
  const auto stored = DateTime::Parse(stringTimeCheck);
  if (!stored) return -1;
  // Clamped while still a double, because converting a number beyond the range of int is
  // undefined. A moment ahead of the clock gives a negative result.
  return static_cast<int>(std::clamp((Clock::Now() - *stored).TotalSeconds(), -kMostSeconds, kMostSeconds));
}

float GetTimeRemainingShowPack(std::string_view strTime, IdPack id) {
  const DateTime start = DateTime::Parse(strTime).value_or(Clock::ResistantNow());
  // For an offer stored at 18:00 and asked about at 20:00 the same day, 20 hours are used up,
  // which leaves 4 hours (14400 seconds), or 52 hours for the starter pack.
  const TimeSpan window = id == IdPack::STARTER_PACK ? kStarterWindow : kOfferWindow;
  return static_cast<float>((window - SinceStartOfDay(start, true)).TotalSeconds());
}

void GetServerTime(std::function<void(DateTime)> actionSuccess, Action actionError) {
  const auto onError = [actionError](std::string_view reason) {
    if (actionError) actionError();
    Log::Error(Format("GetServerTime Error: {0}", reason));
  };
  Hooks<ServerTimeHooks>().RequestServerTime(kServerTimeoutSeconds, std::move(actionSuccess), onError);
}

std::string FormatTime(int hour, int minute, int second) {
  return Format("{0:00}:{1:00}:{2:00}", hour, minute, second);
}

std::string FormatTime(int day, int hour, int minute, bool isSpaceSpecial) {
  return Format(isSpaceSpecial ? "{0}D : {1:00}H : {2:00}M" : "{0}:{1:00}:{2:00}", day, hour, minute);
}

std::string FormatTime(int minute, int second, bool isSpaceSpecial) {
  return Format(isSpaceSpecial ? "{0:00}M {1:00}S" : "{0:00}:{1:00}", minute, second);
}

std::string FormatTimeIgnorMinute(int day, int hour, bool isSpaceSpecial) {
  return Format(isSpaceSpecial ? "{0}D:{1:00}H" : "{0}:{1:00}", day, hour);
}

std::string FormatTimeIgnorSecond(int hour, int minute, bool isSpaceSpecial) {
  return Format(isSpaceSpecial ? "{0:00}H {1:00}M" : "{0:00}:{1:00}", hour, minute);
}

Routine WaitForRealSeconds(float delay) {
  if (delay > 0) co_await RealSeconds(delay);
}

}  // namespace pyre::Helper
