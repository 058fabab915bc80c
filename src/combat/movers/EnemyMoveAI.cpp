/*
 * Gives an enemy a routine that decides and a tween that flies. A new life restarts the routine,
 * which can launch a route through MoveByPathSkill. The tween's callbacks then keep nextPointIndex
 * on the point ahead, toward which each update turns the body.
 */
#include "combat/movers/EnemyMoveAI.h"

#include "combat/movers/PathFlight.h"
#include "engine/core/Random.h"

namespace pyre {

void EnemyMoveAI::Bind(Fields& fields) {
  EnemyController::Bind(fields);
  fields.Optional("listPathMoveSkill", listPathMoveSkill);
  fields.Optional("rotateSpeed", rotateSpeed);
}

void EnemyMoveAI::ExpectPaths(const Fields& fields, int count) const {
  fields.Expect(std::ssize(listPathMoveSkill) >= count, fmt::format("listPathMoveSkill needs {} paths", count));
}

void EnemyMoveAI::InitInfor(const InfoWave* wave) {
  EnemyController::InitInfor(wave);
  // Set before the routine starts, because its first stretch runs at once and may already choose a
  // path.
  currentMovingPathIndex = -1;
  coroutineMoveAI.Stop();
  coroutineMoveAI = StartRoutine(IEMoveAI());
}

Routine EnemyMoveAI::IEMoveAI() { co_await NextFrame(); }

void EnemyMoveAI::OnDied() {
  ForceStopMovePathSkill();
  coroutineMoveAI.Stop();
}

void EnemyMoveAI::MoveByPathSkill(int pathIndex, bool isLoop, Vec2 offset, std::optional<float> speedOverride) {
  if (listPathMoveSkill.empty()) return;
  currentMovingPathIndex = pathIndex;
  isLoopMove = isLoop;
  waypoints = listPathMoveSkill.at(pathIndex).Shifted(offset).listPos;
  // The flight heads for point 1 first; a route of one point has only index 0.
  nextPointIndex = std::min(1, static_cast<int>(waypoints.size()) - 1);
  pathFlight.Kill();
  pathFlight = FlyPath(*this, waypoints, speedOverride.value_or(moveSpeed()), isLoop)
                   .OnStart([this] { OnStartPath(); })
                   .OnWaypoint([this](int index) { OnWaypointChanged(index); })
                   .OnComplete([this] { OnCompletePath(currentMovingPathIndex); })
                   .OnUpdate([this] {
                     if (HoldUnlessInPlay(*this, pathFlight)) OnUpdateMovePath(currentMovingPathIndex);
                   });
}

// A path that begins at (2, 5), flown by an enemy at (3, 1), is shifted by (1, -4).
void EnemyMoveAI::FlySidePath(int pathIndex, bool isLoop, std::optional<float> speedOverride) {
  MoveByPathSkill(pathIndex, isLoop, Position() - listPathMoveSkill.at(pathIndex).listPos.front(), speedOverride);
}

// The upper bound of the integer range is exclusive, so the middle yields 0 or 1.
int EnemyMoveAI::SideOfField() const { return Position().x == 0 ? Random::Range(0, 2) : Position().x > 0; }

void EnemyMoveAI::OnUpdateMovePath(int) {
  Node* turned = componentData->rotationEnemy;
  const Vec2 next = waypoints.at(nextPointIndex);
  if (turned && next != Position()) TurnToward(*turned, FacingAngle(Position(), next), rotateSpeed);
}

// With 4 points, reaching point 3 leads to 0 in a loop and stays at 3 otherwise.
void EnemyMoveAI::OnWaypointChanged(int waypointIndex) {
  const int count = static_cast<int>(waypoints.size());
  nextPointIndex = isLoopMove ? (waypointIndex + 1) % count : std::min(waypointIndex + 1, count - 1);
}

}  // namespace pyre
