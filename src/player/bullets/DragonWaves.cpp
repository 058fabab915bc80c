/*
 * Registers the dragon's shot patterns by name and fires its homing volleys. A volley looks for
 * one target, hands it to each bullet before firing it, and asks HeadingOfBullet() where that
 * bullet leaves.
 */
#include "player/bullets/DragonWaves.h"

#include "player/bullets/BulletDragon.h"

namespace pyre {

PYRE_SHOT(WaveBulletDragon01, "single");
PYRE_SHOT(WaveSkillPassive, "seekers");
PYRE_SHOT(WaveSkillPassiveDragon08, "rockets");
PYRE_SHOT(SkornSinWaveNwayShot, "weaving-breath");

void WaveBulletDragon01::Bind(Fields& fields) {
  SkornBaseShot::Bind(fields);
  fields.Optional("angle", m_angle);
}

void WaveSkillPassive::Bind(Fields& fields) {
  SkornBaseShot::Bind(fields);
  fields.Optional("angle", angle);
}

void WaveSkillPassive::Check(Fields& fields) {
  SkornBaseShot::Check(fields);
  ExpectBullet<BulletSkillDragon01>(fields);
}

void WaveSkillPassive::Shot() {
  if (!HasBullets() || !BeginVolley()) return;
  Collider* target = FindEnemyNear(Position());
  for (int index = 0; index < m_bulletNum; ++index) {
    auto* bullet = dynamic_cast<BulletSkillDragon01*>(GetBullet(Position()));
    // Leaves the loop and not the method, so that a volley cut short still reaches EndVolley().
    if (!bullet) break;
    bullet->InitFollow(target);
    ShotBullet(bullet, m_bulletSpeed, HeadingOfBullet(index));
    if (isLooby) AutoReleaseBullet(bullet);
  }
  EndVolley();
}

// An angle of 30 gives 30, -70 and -20 for the first three bullets, and -70 again from the fourth
// on. An angle of 0 swings the other way: 0, 100, 50.
float SeekerHeading(float angle, int index) {
  constexpr float kWideSwing = 100;
  constexpr float kNarrowSwing = 50;
  if (index == 0) return angle;
  const float swing = index == 2 ? kNarrowSwing : kWideSwing;
  return angle > 0 ? angle - swing : angle + swing;
}

}  // namespace pyre
