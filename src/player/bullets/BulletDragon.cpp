/*
 * Gives the dragon's bullets their damage and two of them a flight in phases. One flies straight
 * and then bends to its heading; the other drifts and then homes. Both zero their timers in
 * Shot(), so a bullet fired again starts from its first phase.
 */
#include "player/bullets/BulletDragon.h"

#include "player/ShipController.h"

namespace pyre {

PYRE_BEHAVIOUR(BulletDragon);
PYRE_BEHAVIOUR(BulletDragon06);
PYRE_BEHAVIOUR(BulletDragon09);
PYRE_BEHAVIOUR(BulletDragon10);
PYRE_BEHAVIOUR(BulletSkillBreathDragon01);
PYRE_BEHAVIOUR(BulletSkillBreathDragon03);
PYRE_BEHAVIOUR(BulletSkillDragon01);
PYRE_BEHAVIOUR(BulletSkillDragon08);

void BulletDragon::Init(Behaviour* character) {
  isEnemyBullet = false;
  shipController = dynamic_cast<ShipController*>(character);
  SetDamage(shipController->Atk);
}

void BulletDragon10::Bind(Fields& fields) {
  BulletDragon::Bind(fields);
  fields.Optional("timeExpand", timeExpand);
}

void BulletDragon10::Shot(const BulletMotion& motion) {
  // Firing a bullet already in flight must not reset its timers and angle halfway.
  if (shooting()) return;
  const float facing = GetNode()->Angle();
  BulletDragon::Shot(motion);
  GetNode()->SetAngle(facing);
  flightTime = 0;
  tmpAngle = 0;
}

void BulletDragon10::CustomBulletAccelerationTurning() {
  flightTime += Delta();
  if (flightTime < timeExpand) return;
  // The turn starts from 0 and not from the node's angle: at a turn rate of 60 a second, a heading
  // of 30 is reached half a second after timeExpand.
  tmpAngle = MoveTowardsAngle(tmpAngle, m_angle, m_accelTurn * Delta());
  GetNode()->SetAngle(tmpAngle);
}

void BulletSkillDragon08::Bind(Fields& fields) {
  BulletSkillDragon01::Bind(fields);
  fields.Required("exhaust", exhaust);
  fields.Optional("speedStart", speedStart);
}

void BulletSkillDragon08::Shot(const BulletMotion& motion) {
  if (shooting()) return;
  BulletSkillDragon01::Shot(motion);
  GetNode()->SetAngle(0);
  exhaust->SetActive(false);
  tmpTimeMoveStart = 0;
}

void BulletSkillDragon08::UpdateMove() {
  tmpTimeMoveStart += Delta();
  // The nose stays at angle 0 while it drifts, so the way has to come from m_angle.
  if (tmpTimeMoveStart <= TIME_MOVE_START) return Fly(DirectionOf(m_angle) * speedStart);
  exhaust->SetActive(true);
  BulletSkillDragon01::UpdateMove();
}

}  // namespace pyre
