/*
 * Gives two kinds of bullet a speed that ramps evenly and then holds. Init, which needs the firing
 * speed already in m_speed, works out a rate per second, and CustomBulletSpeed applies it until
 * the speed has passed its goal.
 */
#include "bosses/boss4/Boss4Bullets.h"

namespace pyre {

PYRE_BEHAVIOUR(BulletChangeSpeedByTimeBoss4);
PYRE_BEHAVIOUR(BulletSpeedupByTimeBoss4);

namespace {

void BindPlan(Fields& fields, float& seconds) {
  fields.Optional("timeChangeSpeed", seconds);
  fields.Expect(seconds > 0, "timeChangeSpeed is above 0");
}

}  // namespace

void BulletChangeSpeedByTimeBoss4::Bind(Fields& fields) {
  EnemyBullet::Bind(fields);
  BindPlan(fields, timeChangeSpeed);
  fields.Optional("endSpeed", endSpeed);
}

void BulletChangeSpeedByTimeBoss4::Init(Behaviour* character) {
  EnemyBullet::Init(character);
  isMoveBySpeedEnd = false;
  // Fired at 8 with the default fields, it loses (8 - 2) / 2 = 3 a second.
  decreaseSpeedPerSecond = (m_speed - endSpeed) / timeChangeSpeed;
}

void BulletChangeSpeedByTimeBoss4::CustomBulletSpeed() {
  if (isMoveBySpeedEnd) return;
  // A step may carry the speed a little below the end; the next call then sets it exactly.
  if (endSpeed > m_speed) {
    m_speed = endSpeed;
    isMoveBySpeedEnd = true;
    return;
  }
  m_speed -= decreaseSpeedPerSecond * Delta();
}

void BulletSpeedupByTimeBoss4::Bind(Fields& fields) {
  EnemyBullet::Bind(fields);
  BindPlan(fields, timeChangeSpeed);
  fields.Optional("startSpeed", startSpeed);
}

void BulletSpeedupByTimeBoss4::Init(Behaviour* character) {
  EnemyBullet::Init(character);
  isMoveBySpeedEnd = false;
  // The goal must be saved before the start speed overwrites it.
  speedMax = m_speed;
  m_speed = startSpeed;
  decreaseSpeedPerSecond = (speedMax - startSpeed) / timeChangeSpeed;
}

void BulletSpeedupByTimeBoss4::CustomBulletSpeed() {
  if (isMoveBySpeedEnd) return;
  if (m_speed > speedMax) {
    m_speed = speedMax;
    isMoveBySpeedEnd = true;
    return;
  }
  m_speed += decreaseSpeedPerSecond * Delta();
}

}  // namespace pyre
