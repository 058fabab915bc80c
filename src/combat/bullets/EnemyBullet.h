#pragma once

#include "combat/shots/SkornBullet.h"

namespace pyre {

class EnemyController;

/// A shot-engine bullet whose damage is the attack of the enemy that fired it. A trail on it clears as it is pooled.
class EnemyBullet : public SkornBullet {
 public:
  /// Throws for a shooter that is no enemy.
  void Init(Behaviour* charracter) override;

  Ref<EnemyController> enemyController;

 protected:
  /// From where its enemy is now; once that has left the battle, from where it last was.
  float DistanceFromEnemy();

 private:
  Life enemyLife;
  Vec2 enemyPosition{};
};

/// Turns steadily, even when its shot would have it snake.
class BulletChangeAccelerationTurnByTime final : public SkornBullet {
  void CustomBulletAccelerationTurning() override { GetNode()->Rotate(m_accelTurn * Delta()); }
};

}  // namespace pyre
