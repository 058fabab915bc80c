#include "engine/motion/RunningTween.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/scene/Behaviour.h"

namespace pyre {
namespace {

/// Keeps rounding from costing a whole frame when a duration is a whole number of frames.
constexpr double kSlack = 1e-5;

/// Found once, as the tween starts: a pooled object asks for every tween under it.
const Node* NodeOf(const Object* target) {
  const auto* behaviour = dynamic_cast<const Behaviour*>(target);
  return behaviour ? behaviour->GetNode() : dynamic_cast<const Node*>(target);
}

}  // namespace

RunningTween::RunningTween(const Object* owner, float duration)
    : target(owner), targetNode(NodeOf(owner)), seconds(duration) {}

double RunningTween::TotalSeconds() const {
  if (loops == Tween::kForever) return std::numeric_limits<double>::infinity();
  return delay + static_cast<double>(seconds) * loops;
}

void RunningTween::Prepare() {
  if (std::exchange(prepared, true)) return;
  ReadStart();
  if (!speedBased) return;
  // At no speed it stands still for good.
  seconds = seconds > 0 ? Distance() / seconds : std::numeric_limits<float>::max();
}

void RunningTween::RunTo(double time) {
  if (complete || HasEnded()) return;
  elapsed = time;
  if (time + kSlack < delay) return;
  if (!std::exchange(hasStarted, true)) started();
  if (HasEnded()) return;
  Prepare();

  // Any callback may kill or rewind this very tween.
  const auto isOnCourse = [&] { return !HasEnded() && elapsed == time; };
  while (loop < LoopAt(time) && isOnCourse()) FinishLoop();
  if (isOnCourse()) Show(ShareAt(time));
  if (isOnCourse()) updated();
  if (!isOnCourse() || time + kSlack < TotalSeconds()) return;

  complete = true;
  completed();
  if (complete && autoKill) killed = true;
}

void RunningTween::StepBackTo(double time) {
  if (time > 0 && time >= TotalSeconds()) return;
  elapsed = std::max(time, 0.0);
  complete = false;
  if (!prepared || HasEnded()) return;
  loop = LoopAt(elapsed);
  Show(elapsed > delay ? ShareAt(elapsed) : 0);
}

int RunningTween::LoopAt(double time) const {
  const int lastLoop = loops == Tween::kForever ? std::numeric_limits<int>::max() : loops - 1;
  if (seconds <= 0) return loops == Tween::kForever ? 0 : lastLoop;
  return static_cast<int>(std::clamp<double>((time - delay) / seconds, 0, lastLoop));
}

float RunningTween::ShareAt(double time) const {
  const bool atEnd = seconds <= 0 || time + kSlack >= TotalSeconds();
  const float t = atEnd ? 1 : static_cast<float>((time - delay) / seconds - loop);
  return Eased(ease, RunsBackwards(loop) ? 1 - t : t);
}

void RunningTween::FinishLoop() {
  Show(RunsBackwards(loop++) ? 0 : 1);
  if (loopType == LoopType::Restart && !HasEnded()) Show(0);
}

TweenRunner::TweenRunner() {
  Engine::Current().OnPhase(Phase::Tweens, [this] { Advance(); });
}

std::weak_ptr<RunningTween> TweenRunner::Add(std::shared_ptr<RunningTween> tween) {
  return tweens.emplace_back(std::move(tween));
}

void TweenRunner::Advance() {
  // Those that callbacks start wait for the next frame.
  const size_t count = tweens.size();
  for (size_t index = 0; index < count; ++index) {
    RunningTween& tween = *tweens[index];
    if (tween.paused || tween.inSequence) continue;
    try {
      tween.Advance(Time::Delta(tween.timeBase));
    } catch (const std::exception& error) {
      tween.killed = true;
      ReportError(error.what(), tween.target.Owner());
    }
  }
  // A part that only this list still holds has lost its sequence.
  std::erase_if(tweens,
                [](const auto& tween) { return tween->HasEnded() || (tween->inSequence && tween.use_count() == 1); });
}

}  // namespace pyre
