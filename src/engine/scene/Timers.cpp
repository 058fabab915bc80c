/*
 * Runs delayed and repeating calls from one list that is advanced in the timers phase of each
 * frame. The list owns the timers and handles refer to them weakly, so disposing only marks a
 * timer and the next pass erases it.
 */
#include "engine/scene/Timers.h"

#include <algorithm>
#include <vector>

#include "engine/core/Errors.h"

namespace pyre {

struct RunningTimer {
  bool IsOver() const { return disposed || life.IsOver(); }

  void Advance() {
    constexpr double kTolerance = 1e-4;
    // The frame that started a timer does not count towards it, so even a delay of 0 waits for the
    // next frame.
    if (IsOver() || startFrame == Time::Frame()) return;
    remaining -= Time::Delta(base);
    if (remaining > kTolerance) return;
    // A period of 1 that is overrun by 0.3 has 0.7 left to go. An overrun of more than a whole
    // period is cut to 0, so missed calls are not made up.
    remaining = std::max(remaining + period, 0.0);
    disposed = !repeats;
    if (action) Guard(life.Owner(), action);
  }

  Life life;
  Action action;
  float period;
  TimeBase base;
  bool repeats;
  double remaining = period;
  std::int64_t startFrame = Time::Frame();
  bool disposed = false;
};

namespace {

class TimerList {
 public:
  TimerList() {
    Engine::Current().OnPhase(Phase::Timers, [this] { Advance(); });
  }

  TimerHandle Start(RunningTimer timer) {
    return TimerHandle(timers.emplace_back(std::make_shared<RunningTimer>(std::move(timer))));
  }

 private:
  void Advance() {
    // An action may start timers and make the vector grow, which would break iterators, so this
    // goes by index.
    for (std::size_t index = 0; index < timers.size(); ++index) timers[index]->Advance();
    std::erase_if(timers, [](const auto& timer) { return timer->IsOver(); });
  }

  std::vector<std::shared_ptr<RunningTimer>> timers;
};

}  // namespace

bool TimerHandle::IsRunning() const {
  const auto timer = running.lock();
  return timer && !timer->IsOver();
}

void TimerHandle::Dispose() const {
  if (const auto timer = running.lock()) timer->disposed = true;
}

TimerHandle Timers::After(Life life, float seconds, Action action, TimeBase base) {
  return Service<TimerList>().Start({std::move(life), std::move(action), seconds, base, false});
}

TimerHandle Timers::Every(Life life, float seconds, Action action, TimeBase base) {
  return Service<TimerList>().Start({std::move(life), std::move(action), seconds, base, true});
}

TimerHandle Timers::EveryFrame(Life life, Action action) { return Every(std::move(life), 0, std::move(action)); }

}  // namespace pyre
