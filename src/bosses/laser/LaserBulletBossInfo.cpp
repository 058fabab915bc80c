/*
 * Aims the base laser's strike from its own node towards `posDir`, and burns on each frame while
 * `isAttacking` is set.
 */
#include "bosses/laser/LaserBulletBossInfo.h"

namespace pyre {

PYRE_BEHAVIOUR(LaserBulletBossInfo);

void LaserBulletBossInfo::Bind(Fields& fields) {
  Laser::Bind(fields);
  fields.Required("posDir", posDir);
  fields.Optional("radius", radius);
}

void LaserBulletBossInfo::InitInfo(float atk) {
  SetDamagePerSecond(atk);
  ActiveLase(false);
  isAttacking = false;
}

void LaserBulletBossInfo::ActiveLase(bool isActive) { SetActive(isActive); }

void LaserBulletBossInfo::OnFrame() {
  if (isAttacking) Burn();
}

void LaserBulletBossInfo::CheckRaycastCollide() {
  // The direction is taken anew at each check, so the beam turns as either node moves.
  dir = Normalized(posDir->Position() - Position());
  Strike(Position(), radius, kReach);
}

}  // namespace pyre
