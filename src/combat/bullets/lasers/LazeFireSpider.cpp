#include "combat/bullets/lasers/LazeFireSpider.h"

#include "combat/shots/Quarry.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "player/ShipController.h"

namespace pyre {

PYRE_BEHAVIOUR_AS(LazeFireSpider, "LazeFireSpider", "atk");

void LazeFireSpider::Bind(Fields& fields) {
  fields.Optional("atk", atk);
  ps = Get<ParticleSystem>();
  fields.Expect(ps, "a flame needs 'particles'");
}

void LazeFireSpider::OnPhysicsStep() {
  ShipController* dragon = Quarry::Dragon();
  const Collider* target = dragon ? dragon->shipData->ColHitLaze.Get() : nullptr;
  if (!target || !target->IsLive()) return;
  const int entering = CountEntering(*target);
  for (int particle = 0; particle < entering; ++particle) dragon->HP(atk / entering);
}

int LazeFireSpider::CountEntering(const Collider& target) {
  // A puff of fire is thin at its rim.
  constexpr float kHotShare = 0.5f;
  std::swap(inside, wereInside);
  inside.clear();
  const Shape body = target.WorldShape();
  int entering = 0;
  for (const Particle& particle : ps->Particles()) {
    if (!body.Overlaps(Shape::Circle(ps->WorldPositionOf(particle), ps->WorldRadiusOf(particle) * kHotShare))) continue;
    inside.push_back(particle.id);
    if (std::ranges::find(wereInside, particle.id) == wereInside.end()) ++entering;
  }
  return entering;
}

}  // namespace pyre
