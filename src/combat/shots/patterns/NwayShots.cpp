/*
 * Turns a running bullet index into fans: the remainder by `m_wayNum` picks the way, the quotient
 * the fan. The patterns differ in whether speed or centre changes from fan to fan. Headings are
 * worked out from `m_centerAngle` as each bullet goes, so a tracking shot bends the rest of its
 * volley toward the target.
 */
#include "combat/shots/patterns/NwayShots.h"

namespace pyre {

PYRE_SHOT(SkornNwayShot, "nway");
PYRE_BEHAVIOUR(SkornNWayShoot);
PYRE_SHOT(SkornNwayLockOnShot, "nway-lock");
PYRE_SHOT(CustomNwayLockOnShot, "nway-aimed");
PYRE_SHOT(CustomNwayParallelLockOn, "nway-parallel");
PYRE_SHOT(SkornSpreadNwayShot, "spread");
PYRE_SHOT(SkornSpreadNwayLockOnShot, "spread-lock");
PYRE_SHOT(SkornOverTakeNwayShot, "overtake");
PYRE_SHOT(SkornOverTakeNwayLockOnShot, "overtake-lock");

void FanShot::BindPattern(Fields& fields) {
  fields.Optional("ways", m_wayNum);
  fields.Optional("between", m_betweenAngle);
  fields.Optional("gap", m_nextLineDelay);
}

std::string_view FanShot::Warning() const {
  return "Cannot shot because BulletNum or BulletSpeed or WayNum is not set.";
}

float FanShot::WayAngle(int index, float centerAngle) const {
  // With 5 ways, index 7 is way 2 of fan 1. `m_wayNum` must be above 0, which `IsUsable` checks.
  return SkornUtil::GetWayAngle(index % m_wayNum, m_wayNum, centerAngle, m_betweenAngle);
}

void SkornNwayShot::BindPattern(Fields& fields) {
  FanShot::BindPattern(fields);
  isTurnTarget = fields.Optional("returnTo", targetTurn);
}

bool SkornNwayShot::FireBullet(int index) {
  return Fire(posShot.value_or(Position()), m_bulletSpeed, WayAngle(index, m_centerAngle), BulletSteering());
}

void CustomNwayParallelLockOn::BindPattern(Fields& fields) {
  CustomNwayLockOnShot::BindPattern(fields);
  fields.Optional("homing", m_homingAngleSpeed);
}

void SkornSpreadNwayShot::BindPattern(Fields& fields) {
  FanShot::BindPattern(fields);
  fields.Optional("speedStep", m_diffSpeed);
}

bool SkornSpreadNwayShot::FireBullet(int index) {
  // The first bullet of each later fan lowers the speed, unless that would take it to 0 or below:
  // 1.2 with a step of 0.5 gives 1.2, 0.7, 0.2, 0.2.
  if (index > 0 && index % m_wayNum == 0 && lineSpeed > m_diffSpeed) lineSpeed -= m_diffSpeed;
  return Fire(Position(), lineSpeed, WayAngle(index, m_centerAngle));
}

void SkornOverTakeNwayShot::BindPattern(Fields& fields) {
  FanShot::BindPattern(fields);
  fields.Optional("speedStep", m_diffSpeed);
  fields.Optional("shift", m_shiftAngle);
}

bool SkornOverTakeNwayShot::FireBullet(int index) {
  const float fan = FanOf(index);
  // At speed 2, step 0.5, centre 180 and shift 10, fan 2 flies at 3 round 200.
  return Fire(Position(), m_bulletSpeed + fan * m_diffSpeed, WayAngle(index, m_centerAngle + fan * m_shiftAngle));
}

}  // namespace pyre
