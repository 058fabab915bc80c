/*
 * Blends plain values, angles and positions along a path, and offers the functions that start such
 * tweens. A starting function wraps its target in a getter and a setter, or hands a node to a
 * path, and `Start` gives the new tween to the `TweenRunner` service and returns a handle to it.
 * The tween classes fill in what `RunningTween` leaves open: where the value starts, how long the
 * way is and what a given share of it looks like. The kill functions pick tweens out of the
 * runner's list by their target.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/motion/CatmullRom.h"
#include "engine/motion/RunningTween.h"
#include "engine/scene/Behaviour.h"

namespace pyre {
namespace {

/// A path's first point counts as the present position when it is this near.
constexpr float kSamePlace = 1e-3f;

template <class T>
class ValueTween : public RunningTween {
 public:
  ValueTween(const Object* owner, std::function<T()> getter, T end, std::function<void(T)> setter, float duration)
      : RunningTween(owner, duration), to(end), get(std::move(getter)), set(std::move(setter)) {}

  // A colour has no length to measure, so it counts as 1.
  float Distance() const override {
    if constexpr (kIsColor) {
      return 1;
    } else {
      return glm::distance(from, to);
    }
  }

 protected:
  // A relative end is turned into an absolute one here: start 10 and end 5 give 15. A second call
  // would add the start again.
  void ReadStart() override {
    from = get();
    if constexpr (!kIsColor) {
      if (relative) to += from;
    }
  }

  T from{};
  T to;

 private:
  static constexpr bool kIsColor = std::is_same_v<T, Color>;

  // A share above 1 overshoots for numbers and vectors, but not for colours: from 0 to 10, a share
  // of 1.1 shows 11. At exactly 1 the end itself is set, free of rounding.
  void Show(float share) override {
    if constexpr (kIsColor) {
      set(share >= 1 ? to : Lerp(from, to, share));
    } else {
      set(share == 1 ? to : from + (to - from) * share);
    }
  }

  std::function<T()> get;
  std::function<void(T)> set;
};

class AngleTween final : public ValueTween<float> {
 public:
  using ValueTween::ValueTween;

 private:
  // An absolute angle is reached by the shorter turn: from 350 to 10 the end becomes 370, so the
  // node turns by 20 and not back by 340. A relative angle keeps its full size, so 720 makes two
  // turns.
  void ReadStart() override {
    ValueTween::ReadStart();
    if (!relative) to = from + DeltaAngle(from, to);
  }
};

class PathTween final : public RunningTween {
 public:
  // The node's position is read here, when the tween is made, and not when it first moves.
  // `givenPoints` is counted before a start point may be put in front.
  PathTween(Node* mover, std::vector<Vec2> points, float duration, bool closed)
      : RunningTween(mover, duration), node(mover), givenPoints(points.size()) {
    const Vec2 start = node->Position();
    if (points.empty() || glm::distance(points.front(), start) > kSamePlace) points.insert(points.begin(), start);
    // This is 1 if the start was added and 0 if not. Three given points away from the node make a
    // curve of four, where waypoint 0 is curve point 1.
    firstGiven = points.size() - givenPoints;
    curve = CatmullRom(std::move(points), closed);
  }

  float Distance() const override { return curve.Length(); }

 private:
  void Show(float share) override {
    node->SetPosition(curve.PositionAt(share));
    // On the way back no waypoint is told. Those at or beyond the share count as not reached, so
    // they are told again on the next way forward.
    if (share < std::exchange(shownShare, share)) {
      while (reached > 0 && ShareAtWaypoint(reached - 1) >= share) --reached;
      return;
    }
    // A callback may end the tween or show another share. So `reached` goes up before the call,
    // and `shownShare` and `HasEnded` are read afresh for each waypoint; a long frame may tell
    // several in a row.
    while (reached < givenPoints && ShareAtWaypoint(reached) <= shownShare && !HasEnded()) {
      waypointReached(static_cast<int>(reached++));
    }
  }

  float ShareAtWaypoint(size_t index) const { return curve.ShareAtPoint(firstGiven + index); }

  Node* node;
  CatmullRom curve;
  size_t givenPoints;
  size_t firstGiven = 0;
  size_t reached = 0;
  float shownShare = 0;
};

template <class Kind, class... Arguments>
Tween Start(Arguments&&... arguments) {
  return Tween(Service<TweenRunner>().Add(std::make_shared<Kind>(std::forward<Arguments>(arguments)...)));
}

// Throws before a tween is made; the path's constructor already reads the node.
Node* Checked(Node* node) {
  if (!node) throw GameError("a tween was started on a node that is missing or destroyed");
  return node;
}

// The accessors are template arguments, so one body serves all whole-node tweens; `Kind` lets
// rotations use `AngleTween`.
template <class T, T (Node::*kGet)() const, void (Node::*kSet)(T), class Kind = ValueTween<T>>
Tween OfNode(Node* node, T to, float seconds) {
  return Start<Kind>(
      Checked(node), [node] { return (node->*kGet)(); }, to, [node](T value) { (node->*kSet)(value); }, seconds);
}

constexpr int kX = 0;
constexpr int kY = 1;

template <Vec2 (Node::*kGet)() const, void (Node::*kSet)(Vec2)>
Tween OfAxis(Node* node, int axis, float to, float seconds) {
  const auto setAxis = [node, axis](float value) {
    // The other axis is read anew each time, so that tweens of x and y can run on one node
    // together without undoing each other.
    Vec2 both = (node->*kGet)();
    both[axis] = value;
    (node->*kSet)(both);
  };
  return Start<ValueTween<float>>(
      Checked(node), [node, axis] { return (node->*kGet)()[axis]; }, to, setAxis, seconds);
}

constexpr auto kWorldAxis = OfAxis<&Node::Position, &Node::SetPosition>;
constexpr auto kLocalAxis = OfAxis<&Node::LocalPosition, &Node::SetLocalPosition>;
constexpr auto kScaleAxis = OfAxis<&Node::LocalScale, &Node::SetLocalScale>;

template <class Predicate>
void KillWhere(Predicate matches) {
  // Only a flag is set. The list itself stays as it is, so the walk over it is not disturbed.
  for (const auto& tween : Service<TweenRunner>().All()) {
    if (matches(*tween)) tween->killed = true;
  }
}

}  // namespace

namespace tween {

Tween Move(Node* node, Vec2 to, float seconds) {
  return OfNode<Vec2, &Node::Position, &Node::SetPosition>(node, to, seconds);
}
Tween MoveX(Node* node, float to, float seconds) { return kWorldAxis(node, kX, to, seconds); }
Tween MoveY(Node* node, float to, float seconds) { return kWorldAxis(node, kY, to, seconds); }

Tween LocalMove(Node* node, Vec2 to, float seconds) {
  return OfNode<Vec2, &Node::LocalPosition, &Node::SetLocalPosition>(node, to, seconds);
}
Tween LocalMoveX(Node* node, float to, float seconds) { return kLocalAxis(node, kX, to, seconds); }
Tween LocalMoveY(Node* node, float to, float seconds) { return kLocalAxis(node, kY, to, seconds); }

Tween Scale(Node* node, Vec2 to, float seconds) {
  return OfNode<Vec2, &Node::LocalScale, &Node::SetLocalScale>(node, to, seconds);
}
Tween Scale(Node* node, float to, float seconds) { return Scale(node, Vec2(to), seconds); }
Tween ScaleX(Node* node, float to, float seconds) { return kScaleAxis(node, kX, to, seconds); }
Tween ScaleY(Node* node, float to, float seconds) { return kScaleAxis(node, kY, to, seconds); }

Tween Rotate(Node* node, float toDegrees, float seconds) {
  return OfNode<float, &Node::Angle, &Node::SetAngle, AngleTween>(node, toDegrees, seconds);
}
Tween LocalRotate(Node* node, float toDegrees, float seconds) {
  return OfNode<float, &Node::LocalAngle, &Node::SetLocalAngle, AngleTween>(node, toDegrees, seconds);
}

Tween Path(Node* node, const std::vector<Vec2>& points, float seconds, bool closed) {
  return Start<PathTween>(Checked(node), points, seconds, closed);
}

Tween To(const Object* target, std::function<float()> get, float to, std::function<void(float)> set, float seconds) {
  return Start<ValueTween<float>>(target, std::move(get), to, std::move(set), seconds);
}
Tween To(const Object* target, std::function<Vec2()> get, Vec2 to, std::function<void(Vec2)> set, float seconds) {
  return Start<ValueTween<Vec2>>(target, std::move(get), to, std::move(set), seconds);
}
Tween To(const Object* target, std::function<Color()> get, Color to, std::function<void(Color)> set, float seconds) {
  return Start<ValueTween<Color>>(target, std::move(get), to, std::move(set), seconds);
}

Tween Float(const Object* target, float from, float to, float seconds, std::function<void(float)> set) {
  return To(
      target, [from] { return from; }, to, std::move(set), seconds);
}

Tween Count(const Object* target, int from, int to, float seconds, std::function<void(int)> set) {
  // Through the share, so that a large number still lands exactly.
  return Float(target, 0, 1, seconds, [from, to, set = std::move(set)](float share) {
    set(static_cast<int>(std::llround(std::lerp(static_cast<double>(from), static_cast<double>(to), share))));
  });
}

void Kill(const Object* target) {
  KillWhere([target](const RunningTween& tween) {
    // A tween without a living owner matches nothing, so a null target kills none.
    const Object* owner = tween.target.Owner();
    return owner && owner == target;
  });
}

void KillInside(const Node* root) {
  KillWhere([root](const RunningTween& tween) {
    // `targetNode` is read only while the owner is still there. The root's own tweens are killed
    // too.
    const Node* node = tween.target.Owner() ? tween.targetNode : nullptr;
    return node && (node == root || node->IsInside(root));
  });
}

void KillAll() {
  KillWhere([](const RunningTween&) { return true; });
}

bool IsTweening(const Object* target) {
  return std::ranges::any_of(Service<TweenRunner>().All(), [target](const auto& tween) {
    // A tween that is over may still be in the runner's list, so being listed is not enough.
    return tween->target.Owner() == target && !tween->HasEnded() && !tween->complete;
  });
}

}  // namespace tween
}  // namespace pyre
