#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/ids/BattleIds.h"

namespace pyre {

class EnemyController;

/// Base of the enemy bullets that move themselves, outside the shot engine. `PoolController` spawns them.
class BulletNotSkorn : public Behaviour {
 public:
  void OnContactEnter(Collider& other) override;

  /// Binds it to the enemy that fires it, whose attack becomes its damage.
  virtual void Init(EnemyController* charracter);
  /// Returns it to its pool, which ends its timers and tweens.
  virtual void Resets();
  /// A percent of the dragon's full health.
  virtual void SetDamagePercent(float _dmgPercent);
  virtual void SetDamage(float _dmg) { atk = _dmg; }
  void ShowExploision(TypeEffectExploision typeExplosion);

  float atk = 0;
  Ref<EnemyController> enemyController;

 protected:
  /// One frame's flight, along the bullet's own axes.
  void Fly(Vec2 localVelocity);
};

/// Flies straight.
class BulletBasicDirection final : public BulletNotSkorn {
 public:
  using BulletNotSkorn::Init;
  void Init(float atkPercent, Vec2 direction, float speed);
  void OnFrame() override;
  void OnDisable() override { isMoving = false; }

 private:
  Vec2 directionMove{};
  float speedMove = 0;
  bool isMoving = false;
};

/// Hangs in the air for five seconds.
class Boss1ElectricBall final : public BulletNotSkorn {
 public:
  void Init(EnemyController* charracter) override;

 private:
  Routine Expire();
};

}  // namespace pyre
