/*
 * Gives self-moving enemy bullets their damage, their contact handling and their way back to the
 * pool. `Init` with an enemy and `SetDamagePercent` both write `atk`, so the later call decides
 * the damage. The two bullets at the end add straight flight and a fixed lifetime.
 */
#include "combat/bullets/BulletNotSkorn.h"

#include "battle/pools/PoolController.h"
#include "combat/IHealth.h"
#include "combat/enemy/EnemyController.h"
#include "combat/shots/Quarry.h"
#include "combat/shots/SkornBullet.h"
#include "engine/physics/Collider.h"

namespace pyre {

PYRE_BEHAVIOUR(BulletBasicDirection);
PYRE_BEHAVIOUR(Boss1ElectricBall);

void BulletNotSkorn::Init(EnemyController* charracter) {
  enemyController = charracter;
  // Without an enemy, `atk` keeps its former value, so the damage has to be set separately.
  if (charracter) atk = charracter->atk;
}

void BulletNotSkorn::Resets() { PoolController::Instance().Restore(this); }

void BulletNotSkorn::SetDamagePercent(float _dmgPercent) { atk = Quarry::DamageOfPercent(_dmgPercent); }

void BulletNotSkorn::ShowExploision(TypeEffectExploision typeExplosion) { ShowBulletImpact(Position(), typeExplosion); }

void BulletNotSkorn::OnContactEnter(Collider& other) {
  // The destroy area recycles the bullet with no effect or damage. Any other collider without an
  // `IHealth` is ignored, and the bullet flies on.
  if (!other.HasTag("DestroyArea")) {
    IHealth* target = other.Get<IHealth>();
    if (!target) return;
    // The effect is placed at the bullet's position, so it must come before that position is reset
    // below.
    ShowExploision(target->GetTypeBulletImpact());
    target->HP(atk);
  }
  Resets();
  SetActive(false);
  SetPosition({});
}

void BulletNotSkorn::Fly(Vec2 localVelocity) {
  // The node's angle turns the velocity: at 90 degrees, down becomes right.
  GetNode()->Translate(Rotated(localVelocity, GetNode()->Angle()) * Time::Delta());
}

void BulletBasicDirection::Init(float atkPercent, Vec2 direction, float speed) {
  SetDamagePercent(atkPercent);
  directionMove = direction;
  speedMove = speed;
  isMoving = true;
}

void BulletBasicDirection::OnFrame() {
  if (isMoving) Fly(directionMove * speedMove);
}

void Boss1ElectricBall::Init(EnemyController* charracter) {
  BulletNotSkorn::Init(charracter);
  StartRoutine(Expire());
}

Routine Boss1ElectricBall::Expire() {
  constexpr float kLifeSeconds = 5;
  co_await Seconds(kLifeSeconds);
  Resets();
}

}  // namespace pyre
