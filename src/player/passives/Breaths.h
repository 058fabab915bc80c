#pragma once

#include "player/passives/BaseInfoPassiveSkill.h"

namespace pyre {

class EnemyController;
class LineRenderer;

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

/// A short flash of laser straight ahead, which burns the first enemy in its way every frame.
class LineLazeDragon08 final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void Init(float damage);
  void ActiveLaze();
  void UpdateLaze();

 private:
  static constexpr float timeLiveLaze = 0.3f;

  void UpdateLineLaze(Vec2 start, Vec2 end);

  Ref<LineRenderer> lineLaze;
  Ref<Node> effLazeHit;
  float widthNormal = 0.15f;
  /// The damage of one frame.
  float dps = 0;
  float tmpTimeLiveLaze = 0;
};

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
