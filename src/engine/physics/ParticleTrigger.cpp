#include "engine/physics/ParticleTrigger.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"

namespace pyre {

int ParticleTrigger::CountEntered(ParticleSystem& system, const Collider& collider) {
  std::swap(inside, wereInside);
  inside.clear();
  if (!collider.IsLive()) return 0;

  const Shape shape = collider.WorldShape();
  for (const Particle& particle : system.Particles()) {
    if (shape.Overlaps(Shape::Circle(system.WorldPositionOf(particle), system.WorldRadiusOf(particle))))
      inside.push_back(particle.id);
  }
  const auto isNew = [this](int id) { return std::ranges::find(wereInside, id) == wereInside.end(); };
  return static_cast<int>(std::ranges::count_if(inside, isNew));
}

}  // namespace pyre
