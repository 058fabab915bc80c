#pragma once

#include "combat/enemy/LifeRef.h"
#include "combat/enemy/VolleyClock.h"
#include "combat/movers/EnemyMoveAI.h"

namespace pyre {

class EnemyBoss1Controller;

/// A hatchling of the Brood Queen: it flies off by the path of its side of the field, firing as it goes.
class Boss1CreepController final : public EnemyMoveAI {
 public:
  void Check(Fields& fields) override;
  void InitInfor(const InfoWave* wave) override;
  /// Ties it to the boss that hatched it, whose death it then shares. A creep released by a wave has none.
  void Init(EnemyBoss1Controller* boss);

  void Shoot() override;
  void SetHP() override;
  void OnPooled() override;

 private:
  Routine IEMoveAI() override;

  /// Her life that let it go; none once she has gone back to her pool.
  LifeRef<EnemyBoss1Controller> bossController;
  VolleyClock volley;
};

}  // namespace pyre
