#pragma once

#include <map>
#include <random>
#include <vector>

#include "engine/physics/Shape.h"

namespace pyre {

class Collider;

/// Something to keep away from, and where it seems to be going.
struct Threat {
  Shape shape;
  Vec2 velocity{};
  /// A big enemy's body, which kills the dragon that flies into it.
  bool isLethal = false;
};

/// What the autopilot notices of the dangers round the dragon. Like a person, it misses some of the bullets.
class Eyesight {
 public:
  static constexpr float kRadius = 6;

  /// `seconds` have passed since the last look.
  void Look(Vec2 dragon, float seconds, int overlookedPercent);

  std::vector<Threat> threats;

 private:
  struct Sighting {
    Vec2 place{};
    bool isOverlooked = false;
  };

  void SeeBodies(Vec2 dragon, float seconds, int overlookedPercent);
  void SeeBeams();
  void SeeFlames(Vec2 dragon);
  void SeeMarkedColumns();
  void SeeBuriedTurrets();

  std::map<const Collider*, Sighting> lastSeen;
  /// Its own chance, so that watching a battle does not change the battle's.
  std::minstd_rand chance;
};

}  // namespace pyre
