/*
 * Shows the time left in a label, rewritten five times a second until it reaches zero. Until and
 * For only build a function that gives the time left, each over its own clock, and hand it to
 * Follow, which runs the one ticker. Each tick asks that function again instead of subtracting 0.2
 * s, so late ticks cannot make the count drift.
 */
#include "progression/widgets/Countdown.h"

#include <cmath>

#include "engine/ui/Ui.h"
#include "foundation/rules/TimeRules.h"

namespace pyre {
namespace {

constexpr float kTickSeconds = 0.2f;

}  // namespace

PYRE_BEHAVIOUR(Countdown);

void Countdown::Bind(Fields& fields) {
  label = Get<Text>();
  if (!label) fields.Required("label", label);
  fields.Optional("style", style);
  fields.Optional("caption", caption);
}

void Countdown::Follow(std::function<TimeSpan()> timeLeft, Action onEnd) {
  Stop();
  // Fills the label at once instead of after the first 0.2 s. A span that is already over still
  // ends through the first tick, not here.
  Display(timeLeft());
  const auto tick = [this, timeLeft = std::move(timeLeft), onEnd = std::move(onEnd)] {
    const TimeSpan left = timeLeft();
    Display(left);
    if (left > TimeSpan()) return;
    // Copied out before Stop, which disposes of the timer that runs this closure. Stopping before
    // the call also lets `end` start a new count on this object without it being cut off.
    const Action end = onEnd;
    Stop();
    if (end) end();
  };
  ticker = Timers::Every(this, kTickSeconds, tick, TimeBase::Real);
}

void Countdown::Until(DateTime end, Action onEnd) {
  Follow([end] { return end - Clock::Now(); }, std::move(onEnd));
}

void Countdown::For(TimeSpan span, Action onEnd) {
  Follow([end = Clock::ResistantNow() + span] { return end - Clock::ResistantNow(); }, std::move(onEnd));
}

std::string Countdown::Write(TimeSpan left, CountdownStyle style) {
  if (style == CountdownStyle::WholeMinutes) {
    const TimeSpan begun = TimeSpan::FromMinutes(std::max(std::ceil(left.TotalMinutes()), 0.0));
    return Helper::FormatTime(begun.Days(), begun.Hours(), begun.Minutes(), true);
  }
  // Rounded up, so zero shows only once the time is over: 90.2 s left becomes 91 s, which Minutes
  // writes as 1 and 31.
  const TimeSpan shown = TimeSpan::FromSeconds(std::max(std::ceil(left.TotalSeconds()), 0.0));
  if (style == CountdownStyle::Minutes) {
    return Helper::FormatTime(static_cast<int>(shown.TotalMinutes()), shown.Seconds(), false);
  }
  if (style == CountdownStyle::Days && shown.Days() > 0) {
    return Helper::FormatTime(shown.Days(), shown.Hours(), shown.Minutes(), true);
  }
  // Total hours, not the hours of the day: 27 h stays 27 instead of turning into 3.
  return Helper::FormatTime(static_cast<int>(shown.TotalHours()), shown.Minutes(), shown.Seconds());
}

void Countdown::Display(TimeSpan left) {
  const std::string time = Write(left, style);
  label->SetText(caption ? caption->Text(time) : time);
}

}  // namespace pyre
