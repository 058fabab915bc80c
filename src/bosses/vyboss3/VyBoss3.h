#pragma once

#include <optional>

#include "combat/enemy/LifeRef.h"
#include "combat/movers/EnemyMoveAI.h"
#include "combat/movers/Wander.h"

namespace pyre {

/// The share of the level's growth that the bloom's brood takes, for a brood that takes `waveShare` of the wave's
/// bonus where the new HP rule is off; none where it grows as any other kind does (the endless run, a match).
std::optional<float> BroodShare(float waveShare);

/// What the bloom lets out grows with the level by only a share of what other kinds grow.
template <class Mover>
class BloomBrood : public Mover {
 public:
  void SetHP() override {
    this->BaseHP = this->enemyData->hp;
    const std::optional<float> share = BroodShare(waveShare);
    this->hp = this->hpMax = share ? this->GrownByLevel(this->TableHp(), *share) : this->GrownHp(this->TableHp());
  }

 protected:
  explicit BloomBrood(float ofWaveBonus) : waveShare(ofWaveBonus) {}

 private:
  float waveShare;
};

/// The carnivorous bloom's second form: a swallowtail that leaves the dead flower, settles under the top of the field
/// and hovers at random, beating out wing volleys and head volleys in turn. It is out of reach for its flight in and
/// two seconds after.
class VyBoss3CreepController final : public BloomBrood<EnemyMoveAI> {
 public:
  VyBoss3CreepController() : BloomBrood(kWaveShare) {}

  void Check(Fields& fields) override;
  void InitInfor(const InfoWave* wave) override;
  /// Ties it to the flower it came from; it is then no progress of its own.
  void Init(EnemyController* boss);

  void Move() override;
  void Shoot() override;
  void Die() override;
  /// The end of its flight in, for the template's clips too.
  void OnAppearDone();

  /// Attacks done; an even one is a wing volley, an odd one a head volley.
  int waveAttackIndex = 0;

 private:
  static constexpr float kWaveShare = 0.5f;

  Routine IEMoveAI() override;
  Routine Attack(bool isWingVolley);
  void RandomTargetMove();

  LifeRef<EnemyController> bossController;
  Wander wander;
  float fixedAxisY = 0;
  float timeShootCounter = 0;
  bool isAllowShooting = false;
};

}  // namespace pyre
