/*
 * Fires full rings, or rings that leave out the bullets near a hole's centre.
 */
#include "combat/shots/patterns/CircleShots.h"

namespace pyre {

PYRE_SHOT(SkornCircleShot, "circle");
PYRE_SHOT(SkornHoleCircleShot, "hole-circle");
PYRE_SHOT(SkornHoleCircleLockOnShot, "hole-circle-lock");
PYRE_SHOT(CustomHoleCircleLockOn, "hole-circle-aimed");

float SkornCircleShot::AngleOf(int index) const { return firstAngle + 360.0f * index / m_bulletNum; }

bool SkornCircleShot::FireBullet(int index) { return Fire(AngleOf(index)); }

void SkornHoleCircleShot::BindPattern(Fields& fields) { fields.Optional("hole", m_holeSize); }

// Aiming yields headings in [-360, 0] while the bullet angles start at 0, so the comparison in
// `FireBullet` needs this.
void SkornHoleCircleShot::OnVolleyStart() { m_holeCenterAngle = SkornUtil::Get360Angle(m_holeCenterAngle); }

bool SkornHoleCircleShot::FireBullet(int index) {
  const bool isInHole = std::abs(AngleOf(index) - m_holeCenterAngle) <= m_holeSize / 2;
  // A bullet in the hole counts as fired, or the volley would end there.
  return isInHole || SkornCircleShot::FireBullet(index);
}

}  // namespace pyre
