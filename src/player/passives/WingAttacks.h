#pragma once

#include "player/passives/BaseInfoPassiveSkill.h"

namespace pyre {

class WaveBulletDragon01;

/// Homing bullets from either wing.
class WingAttackDragon01 final : public PassiveWaves {
 public:
  void Bind(Fields& fields) override;
};

/// Homing bullets from any number of waves.
class WingAttackDragon02 : public PassiveWaves {
 public:
  void Bind(Fields& fields) override;
};

class WingAttackDragon03 : public WingAttackDragon02 {};
class WingAttackDragon04 final : public WingAttackDragon03 {};

/// Unguided bullets, in the patterns of an emitter.
class WingAttackDragon05 final : public PassiveEmitter {};

/// One bullet, aimed at the first enemy that can be hit.
class WingAttackDragon06 final : public PassiveWaves {
 public:
  void Bind(Fields& fields) override;

 private:
  void Fire() override;

  Ref<WaveBulletDragon01> waveShoot;
};

/// Homing bullets in two salvos, one close behind the other.
class WingAttackDragon07 final : public WingAttackDragon02 {
 private:
  static constexpr int kSalvos = 2;
  static constexpr float kSalvoGap = 0.1f;

  int BulletsPerWave() const override { return WingAttackDragon02::BulletsPerWave() / kSalvos; }
  void Fire() override { StartRoutine(FireSalvos()); }
  Routine FireSalvos();
};

}  // namespace pyre
