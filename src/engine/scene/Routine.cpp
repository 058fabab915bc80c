/*
 * Carries coroutines from frame to frame. Schedule puts a RunningRoutine in the Scheduler's list,
 * and a co_await on a Wait records the suspended frame and the wait in it. In each Routines phase
 * the Scheduler advances those waits, resumes the routines whose wait is over and then drops the
 * ended ones.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/scene/RunningRoutine.h"

namespace pyre {
namespace {

/// Without it, rounding would make a wait of a whole number of frames take one more.
constexpr float kWaitTolerance = 1e-4f;

class Scheduler {
 public:
  Scheduler() {
    Engine::Current().OnPhase(Phase::Routines, [this] { Advance(); });
    Engine::Current().OnPhase(Phase::Shutdown, [this] { routines.clear(); });
  }

  std::vector<std::shared_ptr<RunningRoutine>> routines;

 private:
  void Advance() {
    // Goes by index and reads the size anew, since a resumed routine may start others and so make
    // the vector reallocate.
    for (std::size_t index = 0; index < routines.size(); ++index) routines[index]->ResumeIfDue();
    std::erase_if(routines, [](const auto& routine) { return routine->ended; });
  }
};

}  // namespace

std::shared_ptr<RunningRoutine> RunningRoutine::Schedule(Routine routine, const Object* owner) {
  return Service<Scheduler>().routines.emplace_back(std::make_shared<RunningRoutine>(std::move(routine), owner));
}

RunningRoutine::RunningRoutine(Routine started, const Object* startedBy)
    : routine(std::move(started)), owner(startedBy), waiting(routine.frame) {
  routine.frame.promise().running = this;
}

void RunningRoutine::Resume() {
  waiting.resume();
  // Tests the outermost routine, while waiting may be an inner one; an inner one that ends passes
  // control to its caller within the same resume.
  if (!routine.frame.done()) return;
  ended = true;
  Guard(owner, [this] { routine.await_resume(); });
}

void RunningRoutine::ResumeIfDue() {
  // A wait begun in this frame is first counted in the next, whatever phase it began in.
  if (ended || waitingSince == Time::Frame()) return;
  try {
    // The catch is for a condition that throws; an exception in the routine's own body is kept in
    // its promise and comes out in Resume.
    if (wait->Advance()) Resume();
  } catch (const std::exception& error) {
    ended = true;
    ReportError(error.what(), owner);
  }
}

bool RoutineHandle::IsRunning() const {
  const auto routine = running.lock();
  return routine && !routine->ended;
}

void RoutineHandle::Stop() const {
  if (const auto routine = running.lock()) routine->ended = true;
}

void Wait::await_suspend(Routine::Frame frame) {
  RunningRoutine& running = *frame.promise().running;
  running.waiting = frame;
  // The awaited Wait lives in the suspended coroutine's frame, so the pointer holds until that
  // resumes.
  running.wait = this;
  running.waitingSince = Time::Frame();
}

bool Wait::Advance() {
  if (condition) return condition();
  seconds -= real ? Time::RealDelta() : Time::Delta();
  return seconds <= kWaitTolerance;
}

Wait operator co_await(const RoutineHandle& handle) {
  return Until([handle] { return !handle.IsRunning(); });
}

}  // namespace pyre
