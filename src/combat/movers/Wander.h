#pragma once

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace pyre {

/// The drift of a hovering enemy from one random point of an area to the next.
class Wander {
 public:
  void Start(const Rect& within) {
    area = within;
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
  void RandomTargetMove() { moveDes = {Random::Range(area.min.x, area.max.x), Random::Range(area.min.y, area.max.y)}; }

  Rect area;
  Vec2 moveDes{};
  bool isMoveRandom = false;
};

}  // namespace pyre
