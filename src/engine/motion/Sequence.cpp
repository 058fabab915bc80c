/*
 * Builds a timeline out of other tweens and plays it as a tween itself. Adding a part stretches
 * the sequence's own `seconds`; the base class then turns time into a share, and `Show` turns that
 * share back into a time for each part. The runner skips parts, so only `Show` moves them.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/motion/RunningTween.h"

namespace pyre {
namespace {

/// Moves nothing: it takes time, or stands for a call.
class Gap final : public RunningTween {
 public:
  using RunningTween::RunningTween;

 private:
  void Show(float) override {}
};

class RunningSequence final : public RunningTween {
 public:
  // Linear, because `Show` multiplies the share by `seconds` to get the time back; another ease
  // bends the time of all parts.
  explicit RunningSequence(const Object* owner) : RunningTween(owner, 0) { ease = Ease::Linear; }

  void Append(std::shared_ptr<RunningTween> part) {
    // After a 2 s part joined by a 3 s one, `seconds` is 3, so the next part starts at 3 and later
    // joins do too.
    lastAppendedAt = seconds;
    Join(std::move(part));
  }

  void Join(std::shared_ptr<RunningTween> part) { Insert(lastAppendedAt, std::move(part)); }

  void Insert(float start, std::shared_ptr<RunningTween> part) {
    if (!part) return;
    // Until it is prepared, `seconds` holds a speed, and the total below would be wrong.
    if (part->speedBased) part->Prepare();
    if (!std::isfinite(part->TotalSeconds())) throw GameError("an endless tween cannot be part of a sequence");
    part->inSequence = true;
    // A part that ended on completion could not be stepped back for a rewind or another loop.
    part->autoKill = false;
    seconds = std::max(seconds, start + static_cast<float>(part->TotalSeconds()));
    // Sorted by start; parts with equal starts keep the order in which they were added.
    parts.insert(std::ranges::upper_bound(parts, start, {}, &Part::start), {start, std::move(part)});
  }

 private:
  struct Part {
    float start;
    std::shared_ptr<RunningTween> tween;
  };

  void Show(float share) override {
    const double time = static_cast<double>(share) * seconds;
    if (share < std::exchange(shownShare, share)) {
      // Last part first, so that where several parts move the same value, the earliest has the
      // final say.
      for (auto part = parts.rbegin(); part != parts.rend(); ++part) part->tween->StepBackTo(time - part->start);
      return;
    }
    // By index, and checking each time: a part's callback may add to, kill or rewind the sequence.
    for (size_t index = 0; index < parts.size() && !HasEnded() && shownShare == share; ++index) {
      RunningTween& part = *parts[index].tween;
      // At the end each part gets its exact total, so rounding cannot leave it short. A part still
      // ahead gets a negative time, and `RunTo` returns before starting it.
      part.RunTo(share >= 1 ? part.TotalSeconds() : time - parts[index].start);
    }
  }

  std::vector<Part> parts;
  float lastAppendedAt = 0;
  float shownShare = 0;
};

// The cast is unchecked: a `Sequence` must hold a `RunningSequence`, as `NewSequence` makes.
RunningSequence& AsSequence(RunningTween& tween) { return static_cast<RunningSequence&>(tween); }

}  // namespace

Sequence Sequence::Append(const Tween& part) const {
  if (const auto sequence = Lock()) AsSequence(*sequence).Append(part.Lock());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  const auto gap = std::make_shared<Gap>(nullptr, seconds);
  return Append(Tween(gap));
}

Sequence Sequence::AppendCallback(Action callback) const {
  const auto sequence = Lock();
  // Lasts 0 seconds, so it completes, and calls back, as soon as the sequence reaches it.
  const auto call = std::make_shared<Gap>(sequence ? sequence->target.Owner() : nullptr, 0);
  return Append(Tween(call).OnComplete(std::move(callback)));
}

Sequence Sequence::Join(const Tween& part) const {
  if (const auto sequence = Lock()) AsSequence(*sequence).Join(part.Lock());
  return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& part) const {
  if (const auto sequence = Lock()) AsSequence(*sequence).Insert(atSeconds, part.Lock());
  return *this;
}

Sequence tween::NewSequence(const Object* target) {
  return Sequence(Service<TweenRunner>().Add(std::make_shared<RunningSequence>(target)));
}

}  // namespace pyre
