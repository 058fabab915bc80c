#pragma once

#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"

namespace pyre {

class Node;

/// The timeline behind a `Tween` handle: delay, loops, ease and callbacks. A subclass says what moves.
class RunningTween {
 public:
  RunningTween(const Object* owner, float duration);
  virtual ~RunningTween() = default;

  bool HasEnded() const { return killed || target.IsOver() || life.IsOver(); }
  /// With the delay and all loops; infinite for an endless tween.
  double TotalSeconds() const;

  /// Reads the start value, and turns a speed into a duration.
  void Prepare();
  void Advance(float delta) { RunTo(elapsed + delta * timeScale); }
  /// Moves forward to a moment of the timeline, with every callback on the way.
  void RunTo(double time);
  /// Moves back to a moment, silently.
  void StepBackTo(double time);

  /// How far it goes in one loop.
  virtual float Distance() const { return 0; }

  /// Makes `callback`, which may be empty, the only listener of one of this tween's signals.
  template <class... Args>
  void Listen(Signal<Args...>& signal, std::function<void(Args...)> callback) {
    signal.Clear();
    if (callback) signal.Add(target, std::move(callback));
  }

  Life target;
  /// The target itself if it is a node, else the node of the behaviour that it is, or null. Good while `target` lives.
  const Node* targetNode;
  Life life;
  float seconds;
  float delay = 0;
  float timeScale = 1;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  TimeBase timeBase = TimeBase::Game;
  bool relative = false;
  bool speedBased = false;
  bool autoKill = true;
  bool paused = false;
  bool complete = false;
  bool killed = false;
  /// A part is driven by its sequence and not by the frame.
  bool inSequence = false;
  Signal<> started;
  Signal<> updated;
  Signal<> completed;
  Signal<int> waypointReached;

 private:
  virtual void ReadStart() {}
  /// Shows the state at `share` of the way, which a back ease takes past 0 and 1.
  virtual void Show(float share) = 0;

  int LoopAt(double time) const;
  float ShareAt(double time) const;
  bool RunsBackwards(int loopIndex) const { return loopType == LoopType::Yoyo && loopIndex % 2 == 1; }
  void FinishLoop();

  double elapsed = 0;
  int loop = 0;
  bool prepared = false;
  bool hasStarted = false;
};

/// The service that advances all tweens, in the order they were made.
class TweenRunner {
 public:
  TweenRunner();

  std::weak_ptr<RunningTween> Add(std::shared_ptr<RunningTween> tween);
  const std::vector<std::shared_ptr<RunningTween>>& All() const { return tweens; }

 private:
  void Advance();

  std::vector<std::shared_ptr<RunningTween>> tweens;
};

}  // namespace pyre
