/*
 * Runs callbacks after a delay, once or repeatedly.
 */
#include "foundation/util/Timer.h"

namespace pyre {

PYRE_BEHAVIOUR(Timer);

Routine Timer::CallOnce(Action callback, float delay) {
  co_await Seconds(delay);
  if (callback) callback();
}

// The first call waits for delay, and interval spaces the later ones.
Routine Timer::CallForEver(Action callback, float interval, float delay) {
  co_await CallOnce(callback, delay);
  for (;;) co_await CallOnce(callback, interval);
}

}  // namespace pyre
