#pragma once

#include "combat/shots/SkornBaseShot.h"

namespace pyre {

/// Where a curving bullet goes: down the screen, to where the dragon was, or after the dragon.
PYRE_ENUM(ETypeMoveBullet, TopDown, TargetPlayer, FollowPlayer);

/// Lobs bullets that then curve round (`BulletCurveTopDown`).
class CustomWaveCurveBullet final : public SkornBaseShot {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void Shot() override;

  ETypeMoveBullet typeMove = ETypeMoveBullet::TopDown;
  float angle = 0;
  float timeDelay = 0.1f;
  /// How far from its enemy a bullet starts to curve, and how widely the bullets scatter.
  float rangeStartFalldown = 1;
  float randomRangeTarget = 0;

 private:
  Routine ShotCoroutine();
};

}  // namespace pyre
