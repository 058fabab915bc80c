#pragma once

#include "combat/bullets/BulletController.h"
#include "combat/enemy/EnemyController.h"

namespace pyre {

/// An enemy whose silent wreck stays on the field, showing its `die` clip, until it has passed the bottom edge.
template <class Enemy>
class LeavesWreck : public Enemy {
 public:
  void Die() override {
    if (this->DieAsWreck()) ShowAniDie();
  }

  void ShowAniDie() override { this->PlayAnimation(EAnimState::ANI_DIE, false); }

 protected:
  void OnDied() override {
    Enemy::OnDied();
    this->StopAllRoutines();
    if (BaseBulletController* guns = this->componentData->bulletController) guns->ForceStopShooting();
  }
};

}  // namespace pyre
