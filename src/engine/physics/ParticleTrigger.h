#pragma once

#include <vector>

namespace pyre {

class Collider;
class ParticleSystem;

/// Watches one system's particles fly into a collider. The system needs `affectsPlay: true`.
class ParticleTrigger {
 public:
  /// Once a physics step: how many touch the collider now and did not at the last call. None while it is off.
  int CountEntered(ParticleSystem& system, const Collider& collider);

 private:
  /// Particle ids.
  std::vector<int> inside;
  std::vector<int> wereInside;
};

}  // namespace pyre
