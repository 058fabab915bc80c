#pragma once

#include "combat/shots/patterns/LinearShots.h"
#include "player/bullets/HomingBullet.h"

namespace pyre {

class BasePet;

/// A bullet of a pet. It deals the pet's attack, unless its wave sets another.
class BulletPet : public SkornBullet {
 public:
  /// Throws unless the shooter is a pet.
  void Init(Behaviour* character) override;

  Ref<BasePet> petController;
};

/// A bullet with a tail, which forgets its way when it is switched off.
class BulletPetTrail final : public BulletPet {};

/// A flame that goes out after a short way.
class BulletPet08 final : public BulletPet {
 public:
  void Bind(Fields& fields) override;
  void Init(Behaviour* character) override;

 private:
  float timeLive = 0.5f;
};

/// A feather that goes for enemies within its `radius`.
class BulletPet10 final : public HomingBullet<BulletPet> {};

/// A line of bullets, each at the heading of its moment. In a template, `shot: pet-line`.
class WaveBulletPet01 final : public SkornLinearShot {};

/// Homing bullets that leave together, with no target yet. In a template, `shot: pet-seekers`.
class WaveBulletPet10 final : public SteppedShot {
 public:
  void Check(Fields& fields) override;

  float angle = 0;

 private:
  void BindPattern(Fields&) override {}
  float& Heading() override { return angle; }
  float LineDelay() override { return 0; }
  bool FireBullet(int index) override;
};

}  // namespace pyre
