#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace pyre {

struct RunningTimer;

/// A started timer. Dropping the handle leaves it running.
class TimerHandle {
 public:
  TimerHandle() = default;
  explicit TimerHandle(std::weak_ptr<RunningTimer> timer) : running(std::move(timer)) {}

  bool IsRunning() const;
  void Dispose() const;

 private:
  std::weak_ptr<RunningTimer> running;
};

/// Delayed calls that fire whether or not their owner is switched on, from the next frame at the earliest.
/// `life` is the owner (`this`), one life of a pooled one (`ThisLife()`), or `{}` to outlive scenes.
namespace Timers {

TimerHandle After(Life life, float seconds, Action action, TimeBase base = TimeBase::Game);
/// Keeps its remainder, so it does not drift; at most once a frame.
TimerHandle Every(Life life, float seconds, Action action, TimeBase base = TimeBase::Game);
TimerHandle EveryFrame(Life life, Action action);

}  // namespace Timers
}  // namespace pyre
