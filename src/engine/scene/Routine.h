#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace pyre {

struct RunningRoutine;

/// A started routine. Awaiting the handle waits for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : running(std::move(routine)) {}

  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> running;
};

/// A procedure with waits in it, started by `Behaviour::StartRoutine`. Awaiting one runs it in line.
/// Write it as a method that takes its arguments by value, never as a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame ended) noexcept { return ended.promise().caller; }
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Routine() { Discard(); }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) {
    frame.promise().running = caller.promise().running;
    frame.promise().caller = caller;
    return frame;
  }
  void await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
  }

 private:
  friend struct RunningRoutine;

  explicit Routine(Frame started) : frame(started) {}
  void Discard() {
    if (frame) std::exchange(frame, {}).destroy();
  }

  Frame frame;
};

/// What a routine can wait for. Another type becomes awaitable through a `Wait operator co_await(...)`.
class Wait {
 public:
  Wait() = default;
  Wait(float waitSeconds, bool inRealTime) : seconds(waitSeconds), real(inRealTime) {}
  explicit Wait(std::function<bool()> isOver) : condition(std::move(isOver)) {}

  bool await_ready() const { return condition && condition(); }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}

  /// Counts one frame off, and says whether the wait is over.
  bool Advance();

 private:
  float seconds = 0;
  bool real = false;
  std::function<bool()> condition;
};

/// At least one frame, even for 0.
inline Wait Seconds(float seconds) { return {seconds, false}; }
inline Wait RealSeconds(float seconds) { return {seconds, true}; }
inline Wait NextFrame() { return {}; }
/// No wait if the condition holds already. Let it capture by reference: GCC 12 mishandles other captures in a co_await.
inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }
Wait operator co_await(const RoutineHandle& handle);

}  // namespace pyre
