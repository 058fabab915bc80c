/*
 * Ties a bullet to its shooter by copying the attack at launch and remembering the shooter's last
 * position for range checks.
 */
#include "combat/bullets/EnemyBullet.h"

#include "combat/enemy/EnemyController.h"

namespace pyre {

PYRE_BEHAVIOUR(EnemyBullet);
PYRE_BEHAVIOUR(BulletChangeAccelerationTurnByTime);

void EnemyBullet::Init(Behaviour* charracter) {
  isEnemyBullet = true;
  enemyController = dynamic_cast<EnemyController*>(charracter);
  // Set before the early return, so a bullet without a shooter measures from its starting point.
  enemyPosition = Position();
  if (!charracter) return;
  if (!enemyController) throw GameError(charracter->Describe() + " fires an enemy's bullet but is no enemy");
  atk = enemyController->atk;
  enemyLife = enemyController->ThisLife();
}

float EnemyBullet::DistanceFromEnemy() {
  if (enemyController && !enemyLife.IsOver()) enemyPosition = enemyController->Position();
  return Distance(Position(), enemyPosition);
}

}  // namespace pyre
