#pragma once

#include "combat/bullets/EnemyBullet.h"
#include "combat/shots/patterns/CustomWaveCurveBullet.h"

namespace pyre {

class Body;

/// Leaves its enemy straight, then curves down the screen or toward the dragon. Its `body` carries it.
class BulletCurveTopDown final : public EnemyBullet {
 public:
  void Bind(Fields& fields) override;
  /// Before the shot. `rangeTargetPlayer` is how widely such bullets scatter.
  void InitFollow(ETypeMoveBullet move, float rangeTargetPlayer, float straightDistance);
  void InitDamage(int percent) { atk = atk * percent / 100; }
  void UpdateMove() override;

 private:
  static constexpr float kGentleTurn = 0.15f;

  void LockOnDragon();
  void Steer();
  void SteerAtTarget();
  void TurnToward(Vec2 point, float fraction);

  Ref<Body> body;
  ETypeMoveBullet typeMove = ETypeMoveBullet::TopDown;
  Ref<Collider> targetCol;
  Vec2 targetPosLock{};
  float tmpLerpStep = kGentleTurn;
  float randomDeltaX = 0;
  float rangeStartFalldown = 0;
  bool isReachTarget = false;
};

}  // namespace pyre
