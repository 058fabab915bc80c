/*
 * Meters a beam's damage in ticks: `Burn` counts time and marks a tick due, then the subclass's
 * `CheckRaycastCollide` calls `Strike`, which spends it.
 */
#include "combat/bullets/lasers/Laser.h"

#include "combat/IHealth.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleSystem.h"

namespace pyre {

void Laser::Bind(Fields& fields) {
  fields.Optional("tick", timeIntervalTakeDamage);
  fields.Optional("oneHit", isOneHitOneKill);
  fields.Optional("sparks", sparks);
}

void Laser::SetDamagePerSecond(float dmgPerSecond) {
  if (isOneHitOneKill) timeIntervalTakeDamage = 0;
  // At 50 a second and a tick of 0.1 each hit costs 5; with one hit set, it costs 50.
  dmgPerHit = isOneHitOneKill ? dmgPerSecond : dmgPerSecond * timeIntervalTakeDamage;
}

void Laser::Burn() {
  // Without it, rounding would make a tick of a whole number of frames take one more.
  constexpr float kTolerance = 1e-4f;
  // A frame in which no time passes must not hurt, even with a tick still due.
  if (Time::Delta() == 0) return;
  timeCounter += Time::Delta();
  if (timeCounter + kTolerance >= timeIntervalTakeDamage) {
    timeCounter = 0;
    isTakeDamage = true;
  }
  CheckRaycastCollide();
}

void Laser::Strike(Vec2 from, float radius, float length) {
  if (!isTakeDamage) return;
  const CastHit hit = Physics::CircleCast(from, radius, dir, length, Layers::Mask({"Player"}));
  IHealth* target = hit ? hit.collider->Get<IHealth>() : nullptr;
  if (!target) return;
  // Spent only now, so a collider without health leaves the tick due.
  isTakeDamage = false;
  if (sparks) {
    sparks->SetPosition(hit.point);
    sparks->Play();
  }
  target->HP(dmgPerHit);
}

void Laser::MakeTickDue() {
  timeCounter = 0;
  isTakeDamage = true;
}

void Laser::ResetTick() {
  timeCounter = 0;
  isTakeDamage = false;
}

}  // namespace pyre
