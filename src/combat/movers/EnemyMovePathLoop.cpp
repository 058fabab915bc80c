/*
 * Flies an enemy by tweens in phases: the entry path, then the loop, or custom points on demand.
 * MoveByTweenPath starts each flight, and its completion calls OnCompletePath, which by default
 * starts the loop or returns the enemy to the pool. A loop can be cut into short runs that
 * continue where the last one ended.
 */
#include "combat/movers/EnemyMovePathLoop.h"

#include "combat/movers/PathFlight.h"
#include "engine/core/Random.h"

namespace pyre {
namespace {

constexpr int kShortestRun = 3;
constexpr int kLongestRun = 4;

}  // namespace

void EnemyMovePathLoop::Bind(Fields& fields) {
  EnemyMovePath::Bind(fields);
  fields.Optional("isRandomStopPoint", isRandomStopPoint);
  fields.Optional("rotateSpeed", rotateSpeed);
  fields.Optional("isLoopMove", isLoopMove);
}

void EnemyMovePathLoop::InitPath(std::shared_ptr<Spline> path, std::shared_ptr<Spline> pathLoop, WrapMode, float) {
  splineMoveStart = std::move(path);
  splineMoveLoop = std::move(pathLoop);
  MoveByTweenPath(EMovePhase::MoveStart);
}

void EnemyMovePathLoop::MoveByTweenPath(EMovePhase phase, std::optional<float> speedOverride, Ease ease, Vec2 offset) {
  currentMovePhase = phase;
  const auto& points = phase == EMovePhase::MoveStart  ? splineMoveStart->LocalNodes()
                       : phase == EMovePhase::MoveLoop ? splineMoveLoop->LocalNodes()
                                                       : listPosMoveCustom;
  waypoints = Route{points}.Shifted(offset).listPos;
  // Only the entry places the enemy; the other phases start from wherever it is.
  if (phase == EMovePhase::MoveStart) SetPosition(waypoints.at(0));

  const bool isRun = phase == EMovePhase::MoveLoop && isRandomStopPoint && std::ssize(waypoints) >= kShortestRun;
  // Cleared first, since NextRandomRun sets it again while the flight is built.
  runStart = 0;
  tweenMove.Kill();
  tweenMove = FlyPath(*this, isRun ? NextRandomRun() : waypoints, speedOverride.value_or(moveSpeed()), isLoopMove)
                  .SetEase(ease)
                  .OnWaypoint([this](int index) { OnWaypointChanged(index); })
                  .OnComplete([this] { OnCompletePath(currentMovePhase); })
                  .OnUpdate([this] {
                    // A custom flight goes on while the battle is out of play; the other phases
                    // are held.
                    if (currentMovePhase == EMovePhase::MoveCustom || HoldUnlessInPlay(*this, tweenMove))
                      OnUpdateMovePath();
                  });
  nextPointIndex = 0;
}

// With 5 points and currentPointRandomPath at 0, a run of 3 takes points 1, 2 and 3; a next run of
// 3 takes 4, 0 and 1.
std::vector<Vec2> EnemyMovePathLoop::NextRandomRun() {
  const int count = static_cast<int>(waypoints.size());
  std::vector<Vec2> run(Random::Range(kShortestRun, kLongestRun + 1));
  runStart = (currentPointRandomPath + 1) % count;
  for (Vec2& point : run) {
    currentPointRandomPath = (currentPointRandomPath + 1) % count;
    point = waypoints[currentPointRandomPath];
  }
  nextLastPointRandomPath = currentPointRandomPath;
  return run;
}

void EnemyMovePathLoop::FlyAway(const Route& route, float unitsPerSecond) {
  InitPathCustom(route.From(Position()).listPos);
  MoveByTweenPath(EMovePhase::MoveCustom, unitsPerSecond);
}

void EnemyMovePathLoop::OnUpdateMovePath() {
  if (componentData->rotationEnemy) componentData->rotationEnemy->SetAngle(0);
}

void EnemyMovePathLoop::OnWaypointChanged(int waypointIndex) {
  nextPointIndex = waypointIndex + 1 < std::ssize(waypoints) ? waypointIndex + 1 : 0;
}

void EnemyMovePathLoop::FaceNextPoint() {
  // nextPointIndex counts within the flight, so runStart is added: in a run that starts at point 4
  // of 5, index 1 means point 0.
  const Vec2 next = waypoints.at((runStart + nextPointIndex) % waypoints.size());
  TurnToward(*componentData->rotationEnemy, FacingAngle(Position(), next), rotateSpeed);
}

void EnemyMovePathLoop::OnCompletePath(EMovePhase phase) {
  // By default nothing follows a custom flight; an override decides what does.
  if (phase == EMovePhase::MoveCustom) return;
  if (phase == EMovePhase::MoveLoop && !splineMoveLoop->IsClosed()) return RemoveEnemyToPool();
  MoveByTweenPath(EMovePhase::MoveLoop);
}

void EnemyMovePathLoop::PauseTweenMoveAutoPlay(float time) {
  // A repeated call restarts the wait: for 2 seconds at time 0 and again at time 1, full speed
  // returns at 3, not at 2.
  ieWaitToResume.Stop();
  ieWaitToResume = StartRoutine(SlowDownFor(time));
}

Routine EnemyMovePathLoop::SlowDownFor(float seconds) {
  PauseTweenMove();
  co_await Seconds(seconds);
  ResumeTweenMove();
}

}  // namespace pyre
