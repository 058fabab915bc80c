// The crates, which may hold a dragon to borrow.

#include "battle/flow/GameController.h"
#include "battle/items/ItemController.h"
#include "combat/movers/EnemyMoveStraight.h"

namespace pyre {
namespace {

/// Springs open, and falls on empty until it has left the field.
class EnemyBoxController final : public EnemyMoveStraight {
 public:
  void Check(Fields& fields) override {
    EnemyMoveStraight::Check(fields);
    fields.Expect(componentData->animationManager, "a crate needs an EnemyAnimationManager");
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyMoveStraight::InitInfor(wave);
    PlayAnimation(EAnimState::ANI_IDLE, true);
  }

  void Die() override {
    if (!BecomeWreck()) return;
    PlayAnimation(EAnimState::ANI_DIE, false);
    // Unlike other enemies, it counts even when another one released it.
    if (isSpawnByEnemy) UpdateGamePlayUI();
    ReportWreck();
    Battle().itemController->DropItemDragon(infoWave, Position());
  }
};

/// Is blown apart like any enemy.
class EnemyBox2Controller final : public EnemyMoveStraight {
 public:
  void Die() override {
    if (isDie) return;
    EnemyMoveStraight::Die();
    Battle().itemController->DropItemDragon(infoWave, Position());
  }
};

PYRE_BEHAVIOUR(EnemyBoxController);
PYRE_BEHAVIOUR(EnemyBox2Controller);

}  // namespace
}  // namespace pyre
