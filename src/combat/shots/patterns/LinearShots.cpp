/*
 * Fires bullets singly, along the heading held in `m_angle` or, when homing, toward the target.
 */
#include "combat/shots/patterns/LinearShots.h"

namespace pyre {

PYRE_SHOT(SkornLinearShot, "linear");
PYRE_SHOT(SkornLinearLockOnShot, "linear-lock");
PYRE_SHOT(SkornHomingShot, "homing");

void SkornLinearShot::BindPattern(Fields& fields) { fields.Optional("gap", m_betweenDelay); }

bool SkornLinearShot::FireBullet(int) { return Fire(m_angle); }

void SkornHomingShot::BindPattern(Fields& fields) {
  SkornLinearShot::BindPattern(fields);
  BindTarget(fields);
  fields.Optional("homing", m_homingAngleSpeed);
}

bool SkornHomingShot::FireBullet(int) {
  // Looked up for each bullet, so a target that changes mid-volley is picked up. Without one the
  // heading is 0.
  Node* target = FindTarget();
  return Fire(Position(), m_bulletSpeed, SkornUtil::GetAngleFromTwoPosition(GetNode(), target),
              {.homing = true, .homingTarget = target, .homingAngleSpeed = m_homingAngleSpeed});
}

}  // namespace pyre
