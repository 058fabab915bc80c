#pragma once

#include <memory>

#include "combat/enemy/EnemyController.h"
#include "combat/movers/SplineAnimator.h"

namespace pyre {

/// Follows its wave's spline, at `moveSpeed` lengths of it a second, and leaves at its end.
class EnemyMovePath : public EnemyController {
 public:
  void InitInfor(const InfoWave* wave) override;
  void Move() override;

  /// `offset` is the seconds that it waits for those ahead of it.
  virtual void InitPath(std::shared_ptr<Spline> path, WrapMode wrapMode, float offset);
  virtual void InitPath(std::shared_ptr<Spline> /*path*/, std::shared_ptr<Spline> /*pathLoop*/, WrapMode,
                        float /*offset*/) {}
  /// A kind that stays overrides this to set only `isCompletePathInScreen`, and then drifts with the ground.
  virtual void OnCompletePathInScreen();
  virtual void OnCompletePath() { RemoveEnemyToPool(); }

 protected:
  SplineAnimator splineAnimator;
  bool isCompletePathInScreen = false;
  bool isMovePathSpline = true;
};

}  // namespace pyre
