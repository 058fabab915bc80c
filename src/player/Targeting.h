#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace pyre {

/// The layers that the player's beams and homing shots search.
std::uint32_t EnemyLayers();
/// How far a homing shot sees unless told otherwise: more than the whole field.
inline constexpr float kFullSight = 17;
/// The nearest enemy collider in sight, or null.
Collider* FindEnemyNear(Vec2 position, float sight = kFullSight);
/// Most skills kill the kamikaze outright, whatever its health. False for any other target.
bool KillIfKamikaze(const Node& target);

/// The head of a homing shot: it holds on to one enemy, turning ever tighter, and looks for another when that is gone.
class TargetSeeker {
 public:
  void Bind(Fields& fields);

  /// Starts a flight. A target that is off the screen is not taken.
  void Follow(Collider* enemy);
  /// One frame of turning `shot` toward its target, or straight up while it has none.
  void Steer(Node& shot);

 private:
  static constexpr float kFirstTurnShare = 0.15f;

  void SetTarget(Collider* enemy);
  void GetTarget(Vec2 position);

  Ref<Collider> col;
  bool isTarget = false;
  float radius = kFullSight;
  /// Seconds between searches, and since the last.
  float timeFindEnemy = 0.1f;
  float tmpTime = 0;
  /// The share of the remaining turn that is made each frame.
  float tmpLerpStep = kFirstTurnShare;
};

}  // namespace pyre
