/*
 * Compares the particles that touch a collider now with those that did at the last call, and
 * reports the difference. The two id lists trade places on every call, so a second call in the
 * same step would compare the step with itself and find nothing new.
 */
#include "engine/physics/ParticleTrigger.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"

namespace pyre {

int ParticleTrigger::CountEntered(ParticleSystem& system, const Collider& collider) {
  return static_cast<int>(Cross(system, collider).entered.size());
}

ParticleCrossings ParticleTrigger::Cross(ParticleSystem& system, const Collider& collider) {
  std::swap(inside, wereInside);
  inside.clear();
  // `inside` stays empty while the collider is off, so particles already there count as entered
  // once it is on again.
  if (!collider.IsLive()) return {};

  ParticleCrossings crossings;
  const Shape shape = collider.WorldShape();
  const auto wasInside = [this](int id) { return std::ranges::find(wereInside, id) != wereInside.end(); };
  for (const Particle& particle : system.Particles()) {
    if (shape.Overlaps(Shape::Circle(system.WorldPositionOf(particle), system.WorldRadiusOf(particle)))) {
      inside.push_back(particle.id);
      if (!wasInside(particle.id)) crossings.entered.push_back(particle.id);
    } else if (wasInside(particle.id)) {
      crossings.left.push_back(particle.id);
    }
  }
  return crossings;
}

}  // namespace pyre
