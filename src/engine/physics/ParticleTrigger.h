#pragma once

#include <vector>

namespace pyre {

class Collider;
class ParticleSystem;

/// The particles that crossed a collider's edge between two calls, by id.
struct ParticleCrossings {
  std::vector<int> entered;
  /// Went out and still fly; those that died inside are in neither list.
  std::vector<int> left;
};

/// Watches one system's particles fly into a collider. The system needs `affectsPlay: true`.
class ParticleTrigger {
 public:
  /// Once a physics step: how many touch the collider now and did not at the last call. None while it is off.
  int CountEntered(ParticleSystem& system, const Collider& collider);
  /// Once a physics step, in place of `CountEntered`. Nothing crosses while the collider is off.
  ParticleCrossings Cross(ParticleSystem& system, const Collider& collider);

 private:
  /// Particle ids.
  std::vector<int> inside;
  std::vector<int> wereInside;
};

}  // namespace pyre
