#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"

namespace pyre {

/// A routine between its start and its end. For the engine's own use.
struct RunningRoutine {
  static std::shared_ptr<RunningRoutine> Schedule(Routine routine, const Object* owner);
  RunningRoutine(Routine started, const Object* startedBy);

  /// Runs to the next wait.
  void Resume();
  void ResumeIfDue();

  Routine routine;
  Ref<const Object> owner;
  /// The innermost of the routines that await one another, and what it waits for.
  std::coroutine_handle<> waiting;
  Wait* wait = nullptr;
  std::int64_t waitingSince = 0;
  bool ended = false;
};

}  // namespace pyre
