#pragma once

#include "engine/physics/ParticleTrigger.h"
#include "engine/scene/Behaviour.h"

namespace pyre {

/// Beside a stream of particles: each step in which any of them enter the dragon costs it `atk`, however many do.
class LazeFireSpider final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnPhysicsStep() override;

  void Init(float _atk) { atk = _atk; }

  float atk = 0;

 private:
  Ref<ParticleSystem> ps;
  ParticleTrigger trigger;
};

}  // namespace pyre
