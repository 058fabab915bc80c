/*
 * Moves a bullet's speed evenly from its starting value to an end value, and recycles a bullet
 * that has slowed down once it has waited long enough at that end speed. The long `Init` arms this
 * for one flight. `OnDisable` disarms it, so a pooled bullet flies plainly until that `Init` is
 * called again.
 */
#include "combat/bullets/BulletChangeSpeedByTime.h"

namespace pyre {

PYRE_BEHAVIOUR(BulletChangeSpeedByTime);

void BulletChangeSpeedByTime::Init(bool modifiesSpeed, float waveBulletSpeed, float timeChangeSpeed, float finalSpeed,
                                   float standSeconds) {
  isModifySpeed = modifiesSpeed;
  cacheInitSpeed = m_speed = waveBulletSpeed;
  endSpeed = finalSpeed;
  // From 6 to 2 over 2 seconds gives -2 per second. The floor of one frame keeps a time of 0 from
  // dividing by zero.
  decreaseSpeedPerSecond = (endSpeed - waveBulletSpeed) / std::max(timeChangeSpeed, Engine::kFrameSeconds);
  timeStandStill = standSeconds;
  timeStandStillCounter = 0;
  isCheckStandStill = false;
}

void BulletChangeSpeedByTime::CustomBulletSpeed() {
  if (!isModifySpeed) return EnemyBullet::CustomBulletSpeed();
  m_speed = MoveTowards(m_speed, endSpeed, std::abs(decreaseSpeedPerSecond) * Delta());
  // The equality relies on `MoveTowards` stopping exactly at the end speed. A bullet that speeds
  // up never starts the countdown.
  isCheckStandStill = cacheInitSpeed > endSpeed && m_speed == endSpeed;
}

void BulletChangeSpeedByTime::UpdateMove() {
  EnemyBullet::UpdateMove();
  if (!isModifySpeed || !isCheckStandStill) return;
  timeStandStillCounter += Delta();
  if (timeStandStillCounter >= timeStandStill) RecycleToPool();
}

void BulletChangeSpeedByTime::OnDisable() {
  isModifySpeed = false;
  EnemyBullet::OnDisable();
}

}  // namespace pyre
