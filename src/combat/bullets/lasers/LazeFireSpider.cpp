/*
 * Turns particles that enter the dragon's hit collider into damage on each physics step. It does
 * nothing while there is no dragon or no such collider.
 */
#include "combat/bullets/lasers/LazeFireSpider.h"

#include "combat/IHealth.h"
#include "combat/shots/Quarry.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "player/ShipController.h"
#include "player/ShipData.h"

namespace pyre {

PYRE_BEHAVIOUR_AS(LazeFireSpider, "LazeFireSpider", "atk");

void LazeFireSpider::Bind(Fields& fields) {
  fields.Optional("atk", atk);
  ps = Get<ParticleSystem>();
  fields.Expect(ps, "a flame needs 'particles'");
}

void LazeFireSpider::OnPhysicsStep() {
  const ShipController* dragon = Quarry::Dragon();
  if (!dragon || !dragon->shipData->ColHitLaze) return;
  const int entered = trigger.CountEntered(*ps, *dragon->shipData->ColHitLaze);
  // An `atk` of 12 and three particles make three hits of 4. With none entered the loop, and so
  // the division, never runs.
  for (int particle = 0; particle < entered; ++particle) dragon->Get<IHealth>()->HP(atk / entered);
}

}  // namespace pyre
