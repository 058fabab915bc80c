#pragma once

#include <functional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/data/Localization.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Timers.h"

namespace pyre {

class Text;

/// "27:03:09"; "03:09"; "1D : 03H : 03M" until the last day, which reads like the first; or that to the end.
PYRE_ENUM(CountdownStyle, Hours, Minutes, Days, WholeMinutes);

/// Writes the time left into a label, and stops at zero (template `widgets/countdown`, or beside any `text`). It
/// follows the clock, so a pause cannot put it out; it goes on while hidden and ends with its object.
class Countdown final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  /// Each replaces the running count. `onEnd` runs once, from the next frame at the earliest.
  void Follow(std::function<TimeSpan()> timeLeft, Action onEnd = {});
  /// By the device's clock.
  void Until(DateTime end, Action onEnd = {});
  /// By the clock that resists changes.
  void For(TimeSpan span, Action onEnd = {});
  void Stop() { ticker.Dispose(); }
  bool IsRunning() const { return ticker.IsRunning(); }

  static std::string Write(TimeSpan left, CountdownStyle style = CountdownStyle::Hours);

 private:
  void Display(TimeSpan left);

  Ref<Text> label;
  CountdownStyle style = CountdownStyle::Hours;
  /// Words round the time, which is their {0}.
  std::optional<TextKey> caption;
  TimerHandle ticker;
};

/// The midnight that ends that day.
inline DateTime NextMidnight(DateTime moment = Clock::Now()) { return moment.Date() + TimeSpan::FromDays(1); }

}  // namespace pyre
