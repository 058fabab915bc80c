/*
 * Sets up a creep that flies off along a side path while firing, and keeps it in the boss's
 * listCreeps from Init until it is pooled.
 */
#include "bosses/boss1/Boss1CreepController.h"

#include "battle/flow/GameController.h"
#include "bosses/boss1/EnemyBoss1Controller.h"
#include "combat/shots/SkornBaseShot.h"

namespace pyre {

PYRE_BEHAVIOUR(Boss1CreepController);

void Boss1CreepController::Check(Fields& fields) {
  EnemyMoveAI::Check(fields);
  ExpectWeapons(fields, 1);
  ExpectPaths(fields, 2);
}

void Boss1CreepController::InitInfor(const InfoWave* wave) {
  EnemyMoveAI::InitInfor(wave);
  volley.Start(timeShoot);
  ArmAllWaves();
}

void Boss1CreepController::Init(EnemyBoss1Controller* boss) {
  bossController = boss;
  isSpawnByEnemy = true;
  boss->listCreeps.emplace_back(this);
}

Routine Boss1CreepController::IEMoveAI() {
  FlySidePath(SideOfField());
  co_return;
}

void Boss1CreepController::Shoot() {
  if (volley.IsDue()) Wave(0).Shot();
}

void Boss1CreepController::SetHP() {
  constexpr float kShareOfGrowth = 0.2f;
  const bool isEndless = GameController::Mode() == GameMode::ENDLESS;
  BaseHP = enemyData->hp;
  // Endless mode takes GrownHp; the other modes pass the level's growth a share of 0.2.
  hp = hpMax = isEndless ? GrownHp(TableHp()) : GrownByLevel(TableHp(), kShareOfGrowth);
}

void Boss1CreepController::OnPooled() {
  // The entry must go before the link is cleared, since the link leads to the list. A creep
  // without a boss skips this.
  if (EnemyBoss1Controller* boss = bossController) std::erase(boss->listCreeps, this);
  bossController = {};
  EnemyMoveAI::OnPooled();
}

}  // namespace pyre
