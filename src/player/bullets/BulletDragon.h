#pragma once

#include "combat/shots/SkornBullet.h"
#include "player/bullets/HomingBullet.h"

namespace pyre {

class ShipController;

/// A bullet of the dragon. It deals the dragon's attack of the moment it is fired, unless its wave sets another.
class BulletDragon : public SkornBullet {
 public:
  /// Throws unless the shooter is a dragon.
  void Init(Behaviour* character) override;

  Ref<ShipController> shipController;
};

/// The jets, the thorns and the breaths differ only in their looks. A trail forgets its way when it is switched off.
class BulletDragon06 final : public BulletDragon {};
class BulletDragon09 final : public BulletDragon {};
class BulletSkillBreathDragon01 final : public BulletDragon {};
class BulletSkillBreathDragon03 final : public BulletDragon {};

/// Leaves straight ahead, and then bends out to its heading at its wave's turn rate.
class BulletDragon10 final : public BulletDragon {
 public:
  void Bind(Fields& fields) override;
  void Shot(const BulletMotion& motion) override;

 private:
  void CustomBulletAccelerationTurning() override;

  float timeExpand = 0.08f;
  float flightTime = 0;
  float tmpAngle = 0;
};

/// The homing bullet of the wing attacks.
class BulletSkillDragon01 : public HomingBullet<BulletDragon> {};

/// A rocket: it drifts out of its pod along its heading, nose up, before it lights and homes.
class BulletSkillDragon08 final : public BulletSkillDragon01 {
 public:
  void Bind(Fields& fields) override;
  void Shot(const BulletMotion& motion) override;
  void UpdateMove() override;

 private:
  static constexpr float TIME_MOVE_START = 1.5f;

  /// Shown once it is lit.
  Ref<Node> exhaust;
  float speedStart = 1;
  float tmpTimeMoveStart = 0;
};

}  // namespace pyre
