#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

/// Delayed calls that end when this behaviour's node is switched off.
class Timer final : public Behaviour {
 public:
  RoutineHandle setTimeout(Action callback, float time) { return StartRoutine(CallOnce(std::move(callback), time)); }
  RoutineHandle setInterval(Action callback, float intevalTime, float delayTime) {
    return StartRoutine(CallForEver(std::move(callback), intevalTime, delayTime));
  }

 private:
  static Routine CallOnce(Action callback, float delay);
  static Routine CallForEver(Action callback, float interval, float delay);
};

}  // namespace pyre
