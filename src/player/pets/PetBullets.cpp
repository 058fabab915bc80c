/*
 * Makes bullets take their damage from the pet that shoots them, and lets one pattern send out
 * seekers. Init runs with the shooter and links the bullet to it before the attack is read.
 */
#include "player/pets/PetBullets.h"

#include "player/pets/PetController.h"

namespace pyre {

PYRE_BEHAVIOUR(BulletPet);
PYRE_BEHAVIOUR(BulletPetTrail);
PYRE_BEHAVIOUR(BulletPet08);
PYRE_BEHAVIOUR(BulletPet10);
PYRE_SHOT(WaveBulletPet01, "pet-line");
PYRE_SHOT(WaveBulletPet10, "pet-seekers");

void BulletPet::Init(Behaviour* character) {
  isEnemyBullet = false;
  petController = dynamic_cast<BasePet*>(character);
  SetDamage(petController->Atk);
}

void BulletPet08::Bind(Fields& fields) {
  BulletPet::Bind(fields);
  fields.Optional("timeLive", timeLive);
}

void BulletPet08::Init(Behaviour* character) {
  BulletPet::Init(character);
  // Comes after the base Init, and limits the flight to timeLive seconds, 0.5 unless the template
  // sets another.
  ReleaseBullet(timeLive);
}

void WaveBulletPet10::Check(Fields& fields) {
  SteppedShot::Check(fields);
  ExpectBullet<BulletPet10>(fields);
}

bool WaveBulletPet10::FireBullet(int) {
  // Null if no bullet was to be had, or one of another type; the result then turns into false.
  auto* feather = dynamic_cast<BulletPet10*>(Fire(angle));
  if (feather) feather->InitFollow(nullptr);
  return feather;
}

}  // namespace pyre
