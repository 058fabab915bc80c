/*
 * Carries out the calls on a tween handle by changing the `RunningTween` it points to. Nearly all
 * of them go through `With`, which does nothing once the tween has ended and returns a copy of the
 * handle for chaining. Copies share one tween, so a change through one shows in all.
 */
#include "engine/motion/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/motion/RunningTween.h"

namespace pyre {

std::shared_ptr<RunningTween> Tween::Lock() const {
  auto tween = running.lock();
  return tween && !tween->HasEnded() ? tween : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
  // The locked pointer keeps the tween alive during the change, even if a callback run by it ends
  // the tween.
  if (const auto tween = Lock()) change(*tween);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](RunningTween& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](RunningTween& tween) { tween.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return With([&](RunningTween& tween) {
    // Any negative count means forever, and 0 becomes 1.
    tween.loops = count < 0 ? kForever : std::max(count, 1);
    tween.loopType = type;
  });
}

Tween Tween::SetRelative() const {
  return With([](RunningTween& tween) { tween.relative = true; });
}

Tween Tween::SetSpeedBased() const {
  // Works only before the tween is prepared, since `Prepare` turns speed into duration just once.
  return With([](RunningTween& tween) { tween.speedBased = true; });
}

Tween Tween::SetTimeScale(float scale) const {
  // Never negative, since `RunTo` only handles moving forward.
  return With([&](RunningTween& tween) { tween.timeScale = std::max(scale, 0.0f); });
}

Tween Tween::SetRealTime(bool real) const {
  return With([&](RunningTween& tween) { tween.timeBase = real ? TimeBase::Real : TimeBase::Game; });
}

Tween Tween::SetAutoKill(bool autoKill) const {
  return With([&](RunningTween& tween) { tween.autoKill = autoKill; });
}

Tween Tween::BindTo(Life life) const {
  return With([&](RunningTween& tween) { tween.life = std::move(life); });
}

Tween Tween::OnStart(Action callback) const {
  return With([&](RunningTween& tween) { tween.Listen(tween.started, std::move(callback)); });
}

Tween Tween::OnUpdate(Action callback) const {
  return With([&](RunningTween& tween) { tween.Listen(tween.updated, std::move(callback)); });
}

Tween Tween::OnComplete(Action callback) const {
  return With([&](RunningTween& tween) { tween.Listen(tween.completed, std::move(callback)); });
}

Tween Tween::OnWaypoint(std::function<void(int)> callback) const {
  return With([&](RunningTween& tween) { tween.Listen(tween.waypointReached, std::move(callback)); });
}

Tween Tween::Play() const {
  return With([](RunningTween& tween) { tween.paused = false; });
}

Tween Tween::Pause() const {
  return With([](RunningTween& tween) { tween.paused = true; });
}

Tween Tween::Rewind() const {
  // This also clears `complete`, so a tween that outlasted its completion can play again. The
  // start callback is not repeated, because `hasStarted` stays set.
  return Pause().With([](RunningTween& tween) { tween.StepBackTo(0); });
}

Tween Tween::Restart() const { return Rewind().Play(); }

void Tween::Complete() const {
  With([](RunningTween& tween) {
    // Needed before asking for the total: at speed 2 over a distance of 6, `seconds` goes from 2
    // to 3, and running to 2 would stop short of the end.
    tween.Prepare();
    if (std::isfinite(tween.TotalSeconds())) tween.RunTo(tween.TotalSeconds());
  });
}

void Tween::Kill() const {
  // Only sets a flag; the runner drops the tween at the end of its next pass.
  With([](RunningTween& tween) { tween.killed = true; });
}

bool Tween::IsActive() const { return Lock() != nullptr; }

bool Tween::IsPlaying() const {
  const auto tween = Lock();
  return tween && !tween->paused && !tween->complete;
}

bool Tween::IsComplete() const {
  const auto tween = Lock();
  return tween && tween->complete;
}

float Tween::PathLength() const {
  const auto tween = Lock();
  return tween ? tween->Distance() : 0;
}

Wait operator co_await(const Tween& tween) {
  // Completion is tested as well, because without auto-kill a completed tween stays active. The
  // captured handle is weak, so waiting does not keep the tween alive.
  return Until([tween] { return !tween.IsActive() || tween.IsComplete(); });
}

}  // namespace pyre
