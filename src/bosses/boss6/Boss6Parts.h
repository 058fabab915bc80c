#pragma once

#include "combat/enemy/GunParts.h"

namespace pyre {

/// The kinds of the storm citadel's parts, by which its phases find them.
PYRE_ENUM(Boss6Part, DoubleGunRotate, DoubleGunFollow, LaserPart, BodyPart, RocketPart, MiniGunFollowPart,
          BigGunRocketPart);

/// A part of the citadel, of a kind that its template names.
template <class Base>
class Boss6Typed : public Base {
 public:
  void Bind(Fields& fields) override {
    Base::Bind(fields);
    fields.Required("partType", partType);
  }

  Boss6Part partType = Boss6Part::BodyPart;

 protected:
  using Base::Base;
};

/// Its heart, which fires nothing and only has to be destroyed.
class Boss6BodyPart final : public Boss6Typed<PartEnemy> {};

/// A twin cannon at a wing's tip that sweeps 30 degrees either way, firing where it points.
class Boss6DoubleGunRotatePart final : public Boss6Typed<SweepingGunPart> {
 public:
  Boss6DoubleGunRotatePart() : Boss6Typed({.waves = 2, .weaponSlot = 2, .rotateSpeed = 30, .hasAnimator = false}) {}
};

/// The turret on its breast, which follows the dragon and rests 3 s after each volley.
class Boss6DoubleGunFollowPart final : public Boss6Typed<GunPart> {
 public:
  Boss6DoubleGunFollowPart()
      : Boss6Typed({.waves = 2, .weaponSlot = 0, .rotateSpeed = 20, .restSeconds = 3, .hasAnimator = false}) {}
};

/// A small turret of the second half, on a wing's root.
class Boss6MiniGunFollowPart final : public Boss6Typed<GunPart> {
 public:
  Boss6MiniGunFollowPart()
      : Boss6Typed({.waves = 2, .weaponSlot = 4, .rotateSpeed = 10, .restSeconds = 3, .hasAnimator = false}) {}
};

/// The mortar on its back: twenty heavy shots scattered about the dragon, at uneven gaps.
class Boss6BigGunRocketPart final : public Boss6Typed<GunPart> {
 public:
  Boss6BigGunRocketPart() : Boss6Typed({.waves = 2, .weaponSlot = 5, .rotateSpeed = 10, .hasAnimator = false}) {}

 private:
  void Aim() override;
  void PartDoShoot() override;
  Routine Volley();

  /// Toward the dragon, as it last aimed.
  float angleWayBullet = 180;
};

class Boss6RocketPart final : public Boss6Typed<RocketRackPart> {};
class Boss6LaserPart final : public Boss6Typed<LaserGunPart> {};

}  // namespace pyre
