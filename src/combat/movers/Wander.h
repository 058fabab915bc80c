#pragma once

#include <functional>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace pyre {

/// The drift of a hovering enemy from one random point of an area to the next.
class Wander {
 public:
  /// `onTarget` hears of each new point, with the one before.
  void Start(const Rect& within, std::function<void(Vec2 from, Vec2 to)> onTarget = {}) {
    area = within;
    onNewTarget = std::move(onTarget);
    isMoveRandom = true;
    RandomTargetMove();
  }
  void Stop() { isMoveRandom = false; }
  bool IsOn() const { return isMoveRandom; }

  /// One frame; nothing while it is stopped.
  void Step(Node& node, float speed) {
    constexpr float kArrivedSquared = 0.15f;
    if (!isMoveRandom) return;
    node.SetPosition(MoveTowards(node.Position(), moveDes, speed * Time::Delta()));
    const Vec2 left = moveDes - node.Position();
    if (glm::dot(left, left) < kArrivedSquared) RandomTargetMove();
  }

 private:
  void RandomTargetMove() {
    const Vec2 previous = moveDes;
    moveDes = {Random::Range(area.min.x, area.max.x), Random::Range(area.min.y, area.max.y)};
    if (onNewTarget) onNewTarget(previous, moveDes);
  }

  Rect area;
  std::function<void(Vec2, Vec2)> onNewTarget;
  Vec2 moveDes{};
  bool isMoveRandom = false;
};

}  // namespace pyre
