/*
 * Fires bullets one by one, each told how to move before it is launched.
 */
#include "combat/shots/patterns/CustomWaveCurveBullet.h"

#include "combat/bullets/BulletCurveTopDown.h"
#include "combat/shots/SkornUtil.h"

namespace pyre {

PYRE_SHOT(CustomWaveCurveBullet, "curve");

void CustomWaveCurveBullet::Bind(Fields& fields) {
  SkornBaseShot::Bind(fields);
  fields.Optional("move", typeMove);
  fields.Optional("angle", angle);
  fields.Optional("gap", timeDelay);
  fields.Optional("straight", rangeStartFalldown);
  fields.Optional("scatter", randomRangeTarget);
}

void CustomWaveCurveBullet::Check(Fields& fields) {
  SkornBaseShot::Check(fields);
  // `ShotCoroutine` casts each bullet to this type by reference, which throws on a mismatch.
  ExpectBullet<BulletCurveTopDown>(fields);
}

void CustomWaveCurveBullet::Shot() {
  if (HasBullets() && BeginVolley()) StartRoutine(ShotCoroutine());
}

Routine CustomWaveCurveBullet::ShotCoroutine() {
  for (int index = 0; index < m_bulletNum; ++index) {
    SkornBullet* bullet = GetBullet(Position());
    if (!bullet) co_return ForceStopShooting();
    dynamic_cast<BulletCurveTopDown&>(*bullet).InitFollow(typeMove, randomRangeTarget, rangeStartFalldown);
    ShotBullet(bullet, m_bulletSpeed, angle);
    AutoReleaseBullet(bullet);
    // The wait also follows the last bullet, so 5 bullets with a gap of 0.1 keep the volley open
    // for about 0.5 seconds.
    co_await SkornUtil::WaitForSeconds(timeDelay);
  }
  EndVolley();
}

}  // namespace pyre
