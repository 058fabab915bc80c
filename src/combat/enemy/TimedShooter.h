#pragma once

#include <optional>
#include <utility>

#include "combat/bullets/BulletController.h"
#include "combat/enemy/EnemyController.h"
#include "combat/enemy/VolleyClock.h"
#include "combat/enemy/WindUp.h"
#include "combat/shots/SkornBaseShot.h"

namespace pyre {

/// The most common enemy: a mover that, on the screen, rolls for a volley every `timeShoot` seconds.
/// By default every wave of its emitter takes the first weapon slot, and a volley is wave 0.
/// The roll comes a moment early, so that the animator's trigger `WindUp` announces only volleys that do follow.
template <class Mover>
class TimedShooter : public Mover {
 public:
  void Check(Fields& fields) override {
    Mover::Check(fields);
    this->ExpectWeapons(fields, 1);
  }

  void InitInfor(const InfoWave* wave) override {
    Mover::InitInfor(wave);
    volley.Start(this->timeShoot, this->firstTimeShoot);
    willFire.reset();
    ArmWeapons();
  }

  void Shoot() override {
    const bool isDue = volley.IsDue();
    if (!willFire && (isDue || volley.IsDueWithin(kWindUpSeconds))) willFire = RollAndWindUp(*this);
    if (isDue && *std::exchange(willFire, std::nullopt)) DoShot();
  }

 protected:
  virtual void ArmWeapons() { this->ArmAllWaves(); }
  virtual void DoShot() { this->Wave(0).Shot(); }

  VolleyClock volley;

 private:
  /// How the roll for the next volley went, once it is made.
  std::optional<bool> willFire;
};

/// A timed shooter whose volley is all its waves at once.
template <class Mover>
class SalvoShooter : public TimedShooter<Mover> {
 protected:
  void DoShot() override { this->Emitter().Shoot(); }
};

}  // namespace pyre
