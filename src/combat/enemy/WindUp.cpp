/*
 * Rolls for a volley ahead of time; an enemy without an animator still gets the result, merely
 * without the trigger.
 */
#include "combat/enemy/WindUp.h"

#include "combat/enemy/EnemyController.h"
#include "combat/enemy/VolleyClock.h"
#include "engine/animation/Animator.h"

namespace pyre {

bool RollAndWindUp(const EnemyController& enemy) {
  if (!Roll(enemy.shootPercent)) return false;
  if (Animator* animator = enemy.componentData->animator) animator->SetTrigger("WindUp");
  return true;
}

}  // namespace pyre
