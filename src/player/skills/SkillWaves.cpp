/*
 * Turns the muzzles of the skill waves and builds the bloom. A muzzle's motion is the tween held
 * in swing; Reset stops it, and has to come before UpdateAngle starts another. The bloom fires one
 * heart and hangs the petals under its root, so that they turn and end with it.
 */
#include "player/skills/SkillWaves.h"

#include "engine/core/Log.h"
#include "player/skills/SkillBullets.h"

namespace pyre {

PYRE_SHOT(WaveBulletSkillDragon01, "sweeping");
PYRE_SHOT(WaveBulletSkillDragon09, "opening");
PYRE_SHOT(WaveSkillActiveDragon04, "hurled");
PYRE_SHOT(WaveSkillActiveDragon08, "launched");
PYRE_SHOT(SkornCircleBloomingDragonShot, "bloom");

void WaveBulletSkillDragon01::Reset() {
  swing.Kill();
  GetNode()->SetAngle(0);
}

void WaveBulletSkillDragon01::UpdateAngle() {
  swing = tween::Rotate(GetNode(), m_angle, kSwingSeconds);
  // The way out takes 1.5 seconds and the way back as long, so the muzzle returns to its start
  // every 3 seconds.
  swing.SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void WaveBulletSkillDragon09::UpdateAngle() { swing = tween::Rotate(GetNode(), m_angle, kSwingSeconds); }

void SkornCircleBloomingDragonShot::Bind(Fields& fields) {
  SkornBaseShot::Bind(fields);
  fields.Required("petal", m_bulletPrefab2);
  fields.Optional("petalSpeed", m_speedBlooming);
  fields.Optional("spin", m_rotationSpeed);
  fields.Optional("clockwise", m_rotateClockwise);
  fields.Optional("angle", m_angle);
}

void SkornCircleBloomingDragonShot::Check(Fields& fields) {
  SkornBaseShot::Check(fields);
  ExpectBullet<SkornBulletCircleBloomingDragon>(fields);
}

void SkornCircleBloomingDragonShot::Shot() {
  if (!HasBullets()) return Log::Warning(kNoBulletsWarning);
  if (!BeginVolley()) return;
  auto& heart = dynamic_cast<SkornBulletCircleBloomingDragon&>(*GetBullet(Position()));
  for (int index = 0; index < m_bulletNum; ++index) {
    SkornBullet* petal = GetBullet(m_bulletPrefab2, Position(), heart.m_rootTransform);
    // Spreads the petals evenly round the circle: eight of them leave at 0, 45, 90 and so on up to
    // 315.
    ShotBullet(petal, m_speedBlooming, 360.0f * index / m_bulletNum);
  }
  heart.m_rotationSpeed = m_rotationSpeed;
  heart.m_rotateClockwise = m_rotateClockwise;
  ShotBullet(&heart, m_bulletSpeed, m_angle);
  AutoReleaseBullet(&heart);
  EndVolley();
}

}  // namespace pyre
