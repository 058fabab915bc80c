/*
 * Turns the heading a step further as the volley goes on, for single bullets through `ArmAngle`
 * and for fans in `SkornSpiralNwayShot::FireBullet`. Several arms are spread round the circle and
 * fire as one line, with the pause only between lines.
 */
#include "combat/shots/patterns/SpiralShots.h"

#include "combat/enemy/EnemyController.h"

namespace pyre {

PYRE_SHOT(SkornSpiralShot, "spiral");
PYRE_SHOT(CustomSpiralShot, "spiral-alive");
PYRE_SHOT(SkornSpiralMultiShot, "spiral-multi");
PYRE_SHOT(SkornSpiralNwayShot, "spiral-nway");
PYRE_SHOT(SkornSpiralMultiNwayShot, "spiral-multi-nway");

void SkornSpiralShot::BindPattern(Fields& fields) {
  fields.Optional("shift", m_shiftAngle);
  fields.Optional("gap", m_betweenDelay);
}

bool SkornSpiralShot::FireBullet(int index) { return Fire(ArmAngle(index, m_startAngle, m_shiftAngle)); }

void CustomSpiralShot::Init(Behaviour* shooter, bool isLobby) {
  SkornSpiralShot::Init(shooter, isLobby);
  // Null when the shooter is no `EnemyController`; `IsCalledOff` then stays false.
  enemyController = dynamic_cast<EnemyController*>(shooter);
}

bool CustomSpiralShot::IsCalledOff() const { return enemyController && enemyController->isDie; }

void SkornSpiralMultiShot::BindPattern(Fields& fields) {
  SkornSpiralShot::BindPattern(fields);
  fields.Optional("arms", m_spiralWayNum);
}

std::string_view SkornSpiralMultiShot::Warning() const {
  return "Cannot shot because BulletNum or BulletSpeed or SpiralWayNum is not set.";
}

void SkornSpiralNwayShot::BindPattern(Fields& fields) {
  FanShot::BindPattern(fields);
  fields.Optional("shift", m_shiftAngle);
}

bool SkornSpiralNwayShot::FireBullet(int index) {
  // 1 for the plain pattern, where a line is one fan, and `m_spiralWayNum` for the one with arms.
  const int arms = BulletsPerLine() / m_wayNum;
  const int arm = index / m_wayNum % arms;
  // Each fan adds a shift, also from arm to arm: with 5 ways, 4 arms, start 180 and shift 5, index
  // 27 is fan 5 on arm 1, centred on 180 + 90 + 25 = 295.
  const float center = m_startAngle + 360.0f * arm / arms + m_shiftAngle * FanOf(index);
  return Fire(posShoot.value_or(Position()), m_bulletSpeed, WayAngle(index, center));
}

void SkornSpiralMultiNwayShot::BindPattern(Fields& fields) {
  SkornSpiralNwayShot::BindPattern(fields);
  fields.Optional("arms", m_spiralWayNum);
}

std::string_view SkornSpiralMultiNwayShot::Warning() const {
  return "Cannot shot because BulletNum or BulletSpeed or WayNum or SpiralWayNum is not set.";
}

}  // namespace pyre
