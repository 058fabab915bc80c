#pragma once

#include "combat/enemy/PartEnemy.h"

namespace pyre {

class SkornLinearShot;

PYRE_ENUM(MT1Part, Arm1, Arm2, Tooth1, Tooth2, Tail1, Tail2);

/// A gun of the Rime Stalker. Its timer starts a clip on the body's animator, whose events fire it and arm it again.
class MT1AIBodyPart : public PartEnemy {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;
  void Die() override;

  void OnAttackEventHandler();
  virtual void OnAttackEndEventHandler();

  MT1Part partType = MT1Part::Arm1;

 protected:
  void PartDoShoot() override;
  /// By default, every wave of its emitter.
  virtual void Attack();
};

class MT1ArmPart final : public MT1AIBodyPart {
 public:
  void OnAttackEndEventHandler() override;
  void StopAnimIdle() const;
};

/// Follows the dragon between its attacks, and fires where it last pointed.
class MT1AimingPart : public MT1AIBodyPart {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void Shoot() override;

 private:
  float rotateSpeed = 5;
  Ref<SkornLinearShot> waveShoot;
};

class MT1ToothPart final : public MT1AimingPart {};
class MT1TailFollowTargetPart final : public MT1AimingPart {};

/// Rises in the second phase and sweeps from side to side, with two waves for each direction.
class MT1TailPart final : public MT1AIBodyPart {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;
  void Shoot() override;

 private:
  void Attack() override;

  /// Half the sweep's width, and its speed in degrees a second.
  float deltaAngle = 25;
  float rotateSpeed = 20;
  float rotateSign = -1;
  float sweepAngle = 0;
};

}  // namespace pyre
