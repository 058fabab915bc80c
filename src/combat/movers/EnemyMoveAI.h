#pragma once

#include <optional>
#include <vector>

#include "battle/level/Route.h"
#include "combat/enemy/EnemyController.h"

namespace pyre {

/// Moves by a routine of its own, which may fly the routes of its template.
class EnemyMoveAI : public EnemyController {
 public:
  void Bind(Fields& fields) override;
  /// Starts `IEMoveAI`, which runs to its first wait before a subclass's own set-up.
  void InitInfor(const InfoWave* wave) override;

 protected:
  virtual Routine IEMoveAI();
  virtual void OnStartPath() {}
  /// Every frame of a route; by default it turns toward the next point.
  virtual void OnUpdateMovePath(int currentPathIndex);
  virtual void OnWaypointChanged(int waypointIndex);
  virtual void OnCompletePath(int /*pathIndex*/) { RemoveEnemyToPool(); }
  void OnDied() override;

  /// Flies one of `listPathMoveSkill` in place of any running route; nothing when the template has none.
  void MoveByPathSkill(int pathIndex, bool isLoop, Vec2 offset, std::optional<float> speedOverride = {});
  /// The same, shifted to start where the enemy is.
  void FlySidePath(int pathIndex, bool isLoop = false, std::optional<float> speedOverride = {});
  /// 0 on the left half of the field, 1 on the right, either in the very middle.
  int SideOfField() const;
  void ForceStopMovePathSkill() { pathFlight.Kill(); }
  /// For `Check`.
  void ExpectPaths(const Fields& fields, int count) const;

  std::vector<Route> listPathMoveSkill;
  float rotateSpeed = 10;
  Tween pathFlight;
  RoutineHandle coroutineMoveAI;
  std::vector<Vec2> waypoints;
  int nextPointIndex = 0;
  int currentMovingPathIndex = -1;
  bool isLoopMove = false;
};

}  // namespace pyre
