#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

class ParticleSystem;

/// Base of the enemies' beams: hurts the first thing of the player's side in its way, in ticks.
class Laser : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  float timeIntervalTakeDamage = 0.1f;
  /// Every frame in the beam costs the whole attack.
  bool isOneHitOneKill = false;

 protected:
  void SetDamagePerSecond(float dmgPerSecond);
  /// One frame of hurting. A tick that finds nobody stays due, so that whoever enters the beam is hit at once.
  void Burn();
  virtual void CheckRaycastCollide() = 0;
  /// Spends a due tick on what a circle meets along `dir`.
  void Strike(Vec2 from, float radius, float length);
  void ResetTick();
  /// Whatever the beam meets next is hit at once.
  void MakeTickDue();

  bool isActiveLaser = false;
  Vec2 dir{};

 private:
  Ref<ParticleSystem> sparks;
  float dmgPerHit = 0;
  float timeCounter = 0;
  bool isTakeDamage = false;
};

}  // namespace pyre
