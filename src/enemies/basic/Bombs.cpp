// Two enemies that matter only as they die.

#include "battle/flow/GameController.h"
#include "battle/pools/PoolController.h"
#include "combat/bullets/BulletController.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "foundation/events/GameEvents.h"
#include "foundation/sound/SoundFxIngame.h"

namespace pyre {
namespace {

/// Takes every other enemy on the screen with it.
class EnemyB1Controller final : public EnemyMoveStraight {
 public:
  void FXExploision() override {
    EventManager::Instance().Raise(EventShakingCamera());
    Battle().poolController->SpawnFXExloision(Position(), TypeEffectExploision::Effect_Explosion_Enemy_B1);
  }

  void PlaySoundDestroy() override { PlaySoundIngame(TypeSoundIngame::Sound_Fx_Explosion_Enemy_B1); }

  void Die() override {
    if (isDie) return;
    EnemyMoveStraight::Die();
    Battle().ExploseAllEnemy();
  }
};

/// Bursts into bullets. It is pooled in the same frame, so its waves must be patterns that fire all at once.
class EnemyB2Controller final : public EnemyMoveStraight {
 public:
  void Check(Fields& fields) override {
    EnemyMoveStraight::Check(fields);
    ExpectWeapons(fields, 1);
  }

 private:
  void OnDied() override {
    ArmAllWaves();
    Emitter().Shoot();
  }
};

PYRE_BEHAVIOUR(EnemyB1Controller);
PYRE_BEHAVIOUR(EnemyB2Controller);

}  // namespace
}  // namespace pyre
