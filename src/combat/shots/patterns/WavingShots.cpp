/*
 * Fires two families of fan volleys: bullets that weave along their own path, and straight bullets
 * whose shared centre swings with the frame count. Each pattern adds its own keys to the fan's in
 * BindPattern, and FireBullet then turns a bullet's index into its angle. The lock-on variants
 * keep the same angle code and differ in where the centre points.
 */
#include "combat/shots/patterns/WavingShots.h"

#include "combat/bullets/BulletChangeSpeedByTime.h"

namespace pyre {

PYRE_SHOT(SkornSinWaveBulletNwayShot, "snake");
PYRE_SHOT(SkornSinWaveBulletNwayLockOnShot, "snake-lock");
PYRE_SHOT(CustomSinWaveBulletNwayLockOnShot, "snake-aimed");
PYRE_SHOT(SkornWavingNwayShot, "waving");
PYRE_SHOT(SkornWavingNwayLockOnShot, "waving-lock");
PYRE_SHOT(CustomWavingNwayShot, "waving-sided");
PYRE_SHOT(CustomWavingNwayLockOnShot, "waving-aimed");

void SkornSinWaveBulletNwayShot::BindPattern(Fields& fields) {
  FanShot::BindPattern(fields);
  fields.Optional("range", m_waveRangeSize);
  fields.Optional("rate", m_waveSpeed);
  fields.Optional("follows", isUsePosParent);
}

bool SkornSinWaveBulletNwayShot::FireBullet(int index) {
  return Fire(isUsePosParent ? Position() : pos, m_bulletSpeed, WayAngle(index, m_centerAngle),
              {.wave = true, .waveSpeed = m_waveSpeed, .waveRangeSize = m_waveRangeSize});
}

void SkornWavingNwayShot::BindPattern(Fields& fields) {
  FanShot::BindPattern(fields);
  fields.Optional("range", m_waveRangeSize);
  fields.Optional("rate", m_waveSpeed);
  fields.Optional("follows", isRotatitonFollowObj);
}

float SkornWavingNwayShot::SwungAngle(int index) const {
  const float center = m_waveCenterAngle + (isRotatitonFollowObj ? GetNode()->Angle() : 0);
  // The swing depends on the frame count and not on `index`, so bullets of one frame share a
  // centre and later lines find it moved. With a centre of 180 and a swing of 12 the fan centres
  // on 192, or on 168 when SwingSign is -1.
  const float swing = SkornUtil::Swing(m_waveRangeSize, m_waveSpeed, SkornTimer::Instance().frameCount());
  return WayAngle(index, center + SwingSign() * swing);
}

bool SkornWavingNwayShot::FireBullet(int index) { return Fire(SwungAngle(index)); }

void CustomWavingNwayShot::BindPattern(Fields& fields) {
  SkornWavingNwayShot::BindPattern(fields);
  fields.Optional("leftFirst", isLeftTurnFirst);
}

void CustomWavingNwayLockOnShot::BindPattern(Fields& fields) {
  SkornWavingNwayLockOnShot::BindPattern(fields);
  // The flag takes Optional's result and not the speed, so an `endSpeed` of 0 still counts as a
  // speed change. Without that key the two times below have no effect.
  isCustomSpeed = fields.Optional("endSpeed", endSpeed);
  fields.Optional("changeTime", timeChangeSpeed);
  fields.Optional("standTime", timeStandStill);
}

void CustomWavingNwayLockOnShot::Check(Fields& fields) {
  SkornWavingNwayLockOnShot::Check(fields);
  // FireBullet casts to this type by reference, which throws for a bullet of another type.
  if (isCustomSpeed) ExpectBullet<BulletChangeSpeedByTime>(fields);
}

bool CustomWavingNwayLockOnShot::FireBullet(int index) {
  if (isRotatitonFollowObj) AimTarget();
  SkornBullet* bullet = GetBullet(Position());
  // False ends the volley, so a missing bullet stops the lines that would follow.
  if (!bullet) return false;
  if (isCustomSpeed) {
    dynamic_cast<BulletChangeSpeedByTime&>(*bullet).Init(true, m_bulletSpeed, timeChangeSpeed, endSpeed,
                                                         timeStandStill);
  }
  ShotBullet(bullet, m_bulletSpeed, SwungAngle(index));
  AutoReleaseBullet(bullet);
  return true;
}

}  // namespace pyre
