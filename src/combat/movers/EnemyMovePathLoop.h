#pragma once

#include <optional>
#include <vector>

#include "battle/level/Route.h"
#include "combat/movers/EnemyMovePath.h"

namespace pyre {

PYRE_ENUM(EMovePhase, MoveStart, MoveLoop, MoveCustom);

/// Flies its wave's entry path and then its loop, at `moveSpeed` units a second: by default a few points at a time.
class EnemyMovePathLoop : public EnemyMovePath {
 public:
  using EnemyMovePath::InitPath;
  using EnemyMovePath::OnCompletePath;

  void Bind(Fields& fields) override;
  void InitPath(std::shared_ptr<Spline> path, std::shared_ptr<Spline> pathLoop, WrapMode, float offset) override;
  void Move() override {}

 protected:
  /// Every frame of a flight; by default it is held upright.
  virtual void OnUpdateMovePath();
  virtual void OnWaypointChanged(int waypointIndex);
  /// By default the loop follows the entry and itself, and an open loop is left after one run.
  virtual void OnCompletePath(EMovePhase phase);
  void OnDied() override { tweenMove.Kill(); }

  /// Replaces the running flight.
  void MoveByTweenPath(EMovePhase phase, std::optional<float> speedOverride = {}, Ease ease = Ease::Linear,
                       Vec2 offset = {0, 0});
  void InitPathCustom(std::vector<Vec2> points) { listPosMoveCustom = std::move(points); }
  /// The `MoveCustom` phase along a route that is shifted to start where the enemy is.
  void FlyAway(const Route& route, float unitsPerSecond);
  void ForceStopMovePathSkill() { tweenMove.Kill(); }

  /// Despite its name, it slows the flight to half.
  void PauseTweenMove() { SetTimeScaleTweenMove(0.5f); }
  void ResumeTweenMove() { SetTimeScaleTweenMove(1); }
  void SetTimeScaleTweenMove(float timeScale) { tweenMove.SetTimeScale(timeScale); }
  void PauseTweenMoveAutoPlay(float time);
  /// One frame of turning `rotationEnemy` toward the next point.
  void FaceNextPoint();

  bool isRandomStopPoint = true;
  float rotateSpeed = 4;
  bool isLoopMove = false;
  Tween tweenMove;
  EMovePhase currentMovePhase = EMovePhase::MoveStart;
  /// Every point of the phase, though a run may fly only some.
  std::vector<Vec2> waypoints;
  int nextPointIndex = 0;
  std::shared_ptr<Spline> splineMoveStart;
  std::shared_ptr<Spline> splineMoveLoop;
  /// The loop's point at which the present run ends.
  int nextLastPointRandomPath = -1;

 private:
  std::vector<Vec2> NextRandomRun();
  Routine SlowDownFor(float seconds);

  std::vector<Vec2> listPosMoveCustom;
  /// The place in `waypoints` of the first point being flown.
  int runStart = 0;
  int currentPointRandomPath = 0;
  RoutineHandle ieWaitToResume;
};

}  // namespace pyre
