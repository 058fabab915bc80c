#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Routine.h"

namespace pyre {

class Node;
class RunningTween;

PYRE_ENUM(LoopType, Restart, Yoyo);

/// A handle on a change over time, made by the functions of `tween`:
/// `tween::MoveY(node, 3, 0.5f).SetEase(Ease::Linear).BindTo(ThisLife()).OnComplete([this] { Land(); });`
///
/// A tween reads its start value when it first advances, and runs on while its target is switched off. It ends when it
/// completes, is killed, or its target is destroyed; from then on, like on an empty handle, every call does nothing.
/// `co_await` waits for that end.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<RunningTween> tween) : running(std::move(tween)) {}

  /// Out-quad unless set.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// How many times it plays in all; a yoyo's way back counts as one.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// The end value is an offset from the start value.
  Tween SetRelative() const;
  /// What was given as the duration is a speed, in units per second.
  Tween SetSpeedBased() const;
  Tween SetTimeScale(float scale) const;
  /// Runs on while the game is paused.
  Tween SetRealTime(bool real = true) const;
  /// With false it outlasts its completion, to be rewound and played again.
  Tween SetAutoKill(bool autoKill) const;
  /// Also ends with `life`: pass `ThisLife()` for anything that must not reach a pooled node's next life.
  Tween BindTo(Life life) const;

  /// Each replaces the earlier callback. A killed tween calls none.
  Tween OnStart(Action callback) const;
  Tween OnUpdate(Action callback) const;
  Tween OnComplete(Action callback) const;
  /// On a path: called with the index, among the points given, of each point as it is reached.
  Tween OnWaypoint(std::function<void(int)> callback) const;

  Tween Play() const;
  Tween Pause() const;
  /// Back to the start value, paused.
  Tween Rewind() const;
  Tween Restart() const;
  /// Jumps to the end and calls the completion callback. An endless tween ignores it.
  void Complete() const;
  /// Stops where it stands.
  void Kill() const;

  /// Not ended yet, though perhaps paused.
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  /// The length of a path, known from the moment it is made.
  float PathLength() const;

 protected:
  /// Null once it has ended.
  std::shared_ptr<RunningTween> Lock() const;

 private:
  friend class Sequence;

  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<RunningTween> running;
};

/// A tween made of tweens, gaps and calls. Set each part up before adding it; it then obeys only the sequence.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  /// After everything so far.
  Sequence Append(const Tween& part) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action callback) const;
  /// Together with what was appended last.
  Sequence Join(const Tween& part) const;
  Sequence Insert(float atSeconds, const Tween& part) const;
};

Wait operator co_await(const Tween& tween);

namespace tween {

Tween Move(Node* node, Vec2 to, float seconds);
Tween MoveX(Node* node, float to, float seconds);
Tween MoveY(Node* node, float to, float seconds);
Tween LocalMove(Node* node, Vec2 to, float seconds);
Tween LocalMoveX(Node* node, float to, float seconds);
Tween LocalMoveY(Node* node, float to, float seconds);
Tween Scale(Node* node, Vec2 to, float seconds);
Tween Scale(Node* node, float to, float seconds);
Tween ScaleX(Node* node, float to, float seconds);
Tween ScaleY(Node* node, float to, float seconds);
/// The shortest way; when relative, by the whole angle given.
Tween Rotate(Node* node, float toDegrees, float seconds);
Tween LocalRotate(Node* node, float toDegrees, float seconds);

/// Along a Catmull-Rom curve from the node's present position through world points; a closed one comes back to it.
Tween Path(Node* node, const std::vector<Vec2>& points, float seconds, bool closed = false);

/// Any value of `target`, from what `get` gives when the tween starts.
Tween To(const Object* target, std::function<float()> get, float to, std::function<void(float)> set, float seconds);
Tween To(const Object* target, std::function<Vec2()> get, Vec2 to, std::function<void(Vec2)> set, float seconds);
Tween To(const Object* target, std::function<Color()> get, Color to, std::function<void(Color)> set, float seconds);

/// A number between two known ends; `Count` rounds it, for a score that runs up.
Tween Float(const Object* target, float from, float to, float seconds, std::function<void(float)> set);
Tween Count(const Object* target, int from, int to, float seconds, std::function<void(int)> set);

/// A member of `target`: `tween::Member(tint, tint->darkColor, kAsh, 0.5f)`.
template <class T>
Tween Member(const Object* target, T& member, std::type_identity_t<T> to, float seconds) {
  return To(
      target, [&member] { return member; }, to, [&member](T value) { member = value; }, seconds);
}

/// The colour, or only the alpha, of anything with a `color` member or with `GetColor` and `SetColor`.
template <class Pointer>
Tween ColorTo(const Pointer& pointer, Color to, float seconds) {
  auto* target = &*pointer;
  if constexpr (requires { target->SetColor(to); }) {
    return To(
        target, [target] { return target->GetColor(); }, to, [target](Color now) { target->SetColor(now); }, seconds);
  } else {
    return Member(target, target->color, to, seconds);
  }
}

template <class Pointer>
Tween Fade(const Pointer& pointer, float toAlpha, float seconds) {
  auto* target = &*pointer;
  if constexpr (requires { target->SetColor(Color()); }) {
    const auto setAlpha = [target](float alpha) { target->SetColor(target->GetColor().WithAlpha(alpha)); };
    return To(
        target, [target] { return target->GetColor().a; }, toAlpha, setAlpha, seconds);
  } else {
    return Member(target, target->color.a, toAlpha, seconds);
  }
}

/// An empty sequence that ends with `target`.
Sequence NewSequence(const Object* target);

/// Kills the tweens made on exactly this node or behaviour.
void Kill(const Object* target);
/// Kills the tweens on a node, on its descendants and on all their behaviours.
void KillInside(const Node* root);
void KillAll();
bool IsTweening(const Object* target);

}  // namespace tween
}  // namespace pyre
