#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Timers.h"
#include "foundation/ids/ShopIds.h"

// A stored moment is the text of `DateTime::ToString`, and an empty one means never. "Unbiased" time is that of the
// clock which resists changes to the device clock.
namespace pyre::Helper {

/// Whether the stored moment's calendar day is over; true for never.
bool CheckNewDay(std::string_view stringTimeCheck, bool isUnbiasedTime);
/// Whole days since the stored moment's day began; -1 for never.
int GetCountDay(std::string_view stringTimeCheck, bool isUnbiasedTime);
/// Whether the daily reset at that hour lies between the stored moment's hour and now's. Dates are not compared.
bool IsResetFollowHour(std::string_view strTimeCheck, int hour);
/// Seconds since the stored moment on the device clock; -1 for never.
int GetSeconds(std::string_view stringTimeCheck);

/// Seconds left of the offer that began with the stored moment's day, or with today; 0 or less when it is over. An
/// offer lasts a day, the starter pack three.
float GetTimeRemainingShowPack(std::string_view strTime, IdPack id = IdPack::NONE);

inline std::int64_t ConvertToMiliseconds(DateTime date) { return date.ToUnixMilliseconds(); }
void GetServerTime(std::function<void(DateTime)> actionSuccess, Action actionError = {});

/// "05:03:09".
std::string FormatTime(int hour, int minute, int second);
/// "1D : 05H : 30M", or without the units "1:05:30".
std::string FormatTime(int day, int hour, int minute, bool isSpaceSpecial);
/// "05M 30S", or "05:30".
std::string FormatTime(int minute, int second, bool isSpaceSpecial);
/// "1D:05H", or "1:05".
std::string FormatTimeIgnorMinute(int day, int hour, bool isSpaceSpecial);
/// "05H 30M", or "05:30".
std::string FormatTimeIgnorSecond(int hour, int minute, bool isSpaceSpecial);

/// Runs the action once after that many seconds of game time, unless the owner is gone by then.
inline TimerHandle StartActionNotUseCorutines(Action action, float time, Life owner = {}) {
  return Timers::After(std::move(owner), time, std::move(action));
}

/// Unlike `RealSeconds`, it does not wait at all for 0 or less.
Routine WaitForRealSeconds(float delay);
inline void SetTimeScale(float scale) { Time::SetScale(scale); }

}  // namespace pyre::Helper
