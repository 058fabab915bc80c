/*
 * Hands the wave's spline to a SplineAnimator and steps it each frame. InitInfor drops the path of
 * the former life, so InitPath has to follow before Move can fly.
 */
#include "combat/movers/EnemyMovePath.h"

#include "engine/core/Log.h"

namespace pyre {

void EnemyMovePath::InitInfor(const InfoWave* wave) {
  EnemyController::InitInfor(wave);
  isCompletePathInScreen = false;
  isMovePathSpline = true;
  splineAnimator.spline.reset();
}

void EnemyMovePath::InitPath(std::shared_ptr<Spline> path, WrapMode wrapMode, float offset) {
  splineAnimator.spline = std::move(path);
  splineAnimator.SetTimeWait(offset);
  // Read once here, so a later change of moveSpeed does not reach the running flight.
  splineAnimator.speed = moveSpeed();
  splineAnimator.Init(*this, wrapMode, componentData->rotationEnemy);
}

void EnemyMovePath::Move() {
  if (!splineAnimator.spline) {
    Log::Debug(GetNode()->Name() + " move path is missing splineAnimator");
  } else if (isMovePathSpline) {
    splineAnimator.UpdateSpline();
  }
  if (isCompletePathInScreen) DriftWithGround();
}

void EnemyMovePath::OnCompletePathInScreen() {
  isCompletePathInScreen = true;
  RemoveEnemyToPool();
}

}  // namespace pyre
