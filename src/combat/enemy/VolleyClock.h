#pragma once

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace pyre {

/// True `percent` times in a hundred.
inline bool Roll(float percent) { return percent > static_cast<float>(Random::Range(0, 100)); }

/// The timer of one weapon.
class VolleyClock {
 public:
  /// The first volley is due after `firstDelay`, or after a whole interval.
  void Start(float seconds, float firstDelay) {
    interval = seconds;
    timeShootCounter = interval - firstDelay;
    isArmed = true;
  }
  void Start(float seconds) { Start(seconds, seconds); }

  /// Counts a frame, while armed. Once past its interval it is due, and starts again from zero.
  bool IsDue() {
    if (!isArmed) return false;
    timeShootCounter += Time::Delta();
    if (timeShootCounter <= interval) return false;
    timeShootCounter = 0;
    return true;
  }

  bool IsDueWithin(float seconds) const { return isArmed && interval - timeShootCounter <= seconds; }

  /// Due, and lucky in the roll; a failed roll costs the whole interval.
  bool Fires(float shootPercent) { return IsDue() && Roll(shootPercent); }

  /// The same, but it then stands still until the attack's end arms it again.
  bool FiresAndWaits(float shootPercent) {
    if (!Fires(shootPercent)) return false;
    isArmed = false;
    return true;
  }

  bool isArmed = false;
  float interval = 0;
  float timeShootCounter = 0;
};

}  // namespace pyre
