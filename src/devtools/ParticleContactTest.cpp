/*
 * Colours particles by the side of a collider they are on. On each physics step it asks
 * `crossings` which particles entered or left `target`, and tints the first red and the second
 * green.
 */
#include "devtools/ParticleContactTest.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"

namespace pyre {
namespace {

constexpr Color kInside{1, 0, 0, 1};
constexpr Color kOutside{0, 1, 0, 1};

void TintAll(ParticleSystem& system, const std::vector<int>& ids, Color color) {
  // Ids that match no current particle are passed over.
  for (Particle& particle : system.Particles())
    if (std::ranges::find(ids, particle.id) != ids.end()) particle.color = color;
}

}  // namespace

PYRE_BEHAVIOUR_AS(TestCollisionPartical, "TestCollisionPartical", "target");

void TestCollisionPartical::Bind(Fields& fields) {
  fields.Required("target", target);
  ps = Get<ParticleSystem>();
  // OnPhysicsStep uses `ps` without a check, so a node without particles is reported here.
  fields.Expect(ps, "particles to watch are missing");
}

void TestCollisionPartical::OnPhysicsStep() {
  const ParticleCrossings crossed = crossings.Cross(*ps, *target);
  if (crossed.entered.empty() && crossed.left.empty()) return;
  Log::Info("Va Cham Partical");
  TintAll(*ps, crossed.entered, kInside);
  TintAll(*ps, crossed.left, kOutside);
}

void TestCollisionPartical::OnContactEnter(pyre::Collider&) { Log::Info("Hit----"); }

}  // namespace pyre
