#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace pyre {

class ParticleSystem;

/// Beside a stream of particles: each step in which any of them enter the dragon costs it `atk`, however many do.
class LazeFireSpider final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnPhysicsStep() override;
  void OnDisable() override { inside.clear(); }

  void Init(float _atk) { atk = _atk; }

  float atk = 0;

 private:
  int CountEntering(const Collider& target);

  Ref<ParticleSystem> ps;
  /// The ids of the particles in the dragon at this step and at the last.
  std::vector<int> inside;
  std::vector<int> wereInside;
};

}  // namespace pyre
