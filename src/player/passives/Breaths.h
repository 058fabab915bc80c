#pragma once

#include "player/beams/LineLaze.h"
#include "player/passives/BaseInfoPassiveSkill.h"

namespace pyre {

class EnemyController;

/// One great bullet.
class BreathDragon01 final : public PassiveWaves {
 public:
  void Bind(Fields& fields) override;
};

/// One bullet from each of several waves.
class BreathDragon03 final : public PassiveWaves {
 public:
  void Bind(Fields& fields) override;
};

/// Fans of weaving bullets.
class BreathDragon04 final : public PassiveWaves {
 public:
  void Bind(Fields& fields) override;
};

/// The patterns of an emitter.
class BreathDragon05 final : public PassiveEmitter {};

/// A laser.
class BreathDragon08 final : public PassiveWeapon {
 public:
  void Bind(Fields& fields) override;
  void ActiveSkill() override;
  void DisableLaze() { lineLaze->SetActive(false); }

 private:
  void SetupSkill() override;
  void Fire() override { lineLaze->ActiveLaze(); }

  Ref<LineLazeDragon08> lineLaze;
};

/// A stroke of lightning.
class BreathDragon012 final : public PassiveWeapon {
 public:
  /// The first enemy or part in the battle that can be hit, or null.
  static EnemyController* GetEnemyLightingAttack();

 private:
  void Fire() override;
};

}  // namespace pyre
