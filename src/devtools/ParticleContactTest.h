#pragma once

#include "engine/physics/ParticleTrigger.h"
#include "engine/scene/Behaviour.h"

namespace pyre {

class Collider;
class ParticleSystem;

/// Shows which particles of its system cross a collider: red once in, green once out again. Each step with a crossing
/// and each contact of its own collider goes to the log. Its system needs `affectsPlay: true`.
class TestCollisionPartical final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnPhysicsStep() override;
  void OnContactEnter(pyre::Collider& other) override;

 private:
  /// The collider that the particles fly through (a member named as its class would hide the class).
  Ref<pyre::Collider> target;
  Ref<ParticleSystem> ps;
  ParticleTrigger crossings;
};

}  // namespace pyre
