#pragma once

#include "combat/bullets/BulletController.h"
#include "combat/enemy/EnemyGetHitFlashEffect.h"
#include "combat/enemy/PartEnemy.h"
#include "combat/enemy/VolleyClock.h"
#include "foundation/sound/SoundFxIngame.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/enemies/EnemyRecords.h"

namespace pyre {

/// What all mini-bosses of both series share, on any mover: they come in roaring, unhittable and holding their fire,
/// and then attack on several clocks whose intervals are in their `Record`. The roar is the template's `soundVoice`, or
/// with `bossVoice: true` the battle's own.
template <class Mover, class Record>
class MiniBoss : public Mover {
 public:
  /// The exit margin of those that are too large to have left the field by the usual one.
  static constexpr float kWideExitMargin = 3;

  void Bind(Fields& fields) override {
    Mover::Bind(fields);
    fields.Optional("soundFly", soundFly);
    fields.Optional("soundVoice", soundVoice);
    fields.Optional("bossVoice", isBossVoice);
  }

  void Check(Fields& fields) override {
    Mover::Check(fields);
    data = &Tables().listDataEnemy.Get(this->typeEnemy).template As<Record>();
  }

  void InitInfor(const InfoWave* wave) override {
    Mover::InitInfor(wave);
    isAllowShooting = false;
    this->componentData->ActiveBoxCollider(false);
  }

  void Shoot() final {
    if (isAllowShooting) Attack();
  }

 protected:
  /// One frame of the fight.
  virtual void Attack() = 0;

  /// The end of the entry: it opens fire, and what `OpenToFire` says can be hit.
  void Engage() {
    isAllowShooting = true;
    OpenToFire();
  }
  /// By default its parts, or else its body.
  virtual void OpenToFire() {
    if constexpr (requires { this->listParts; }) {
      this->ActivePartCollider(true);
    } else {
      this->componentData->ActiveBoxCollider(true);
    }
  }
  bool IsAllowShooting() const { return isAllowShooting; }

  void OnEnterScreen() override {
    if (soundVoice) soundVoice->SetActive(true);
    if (isBossVoice) PlaySoundIngame(TypeSoundIngame::Sound_Fx_Boss_Voice);
  }

  /// A wreck does not finish its volleys.
  void OnDied() override {
    Mover::OnDied();
    this->StopAllRoutines();
    this->Emitter().ForceStopShooting();
    if (auto& clipEvents = this->componentData->animationEventHandler) clipEvents->ClearEvents();
    if (soundFly && !IsHeardAfterDeath()) soundFly->SetActive(false);
  }
  virtual bool IsHeardAfterDeath() const { return false; }

  /// The weapon that opens the fight is due after the wave's first-shot time; the others an interval after that.
  void StartOpening(VolleyClock& clock, float interval) const { clock.Start(interval, this->firstTimeShoot); }
  void StartFollowing(VolleyClock& clock, float interval) const {
    clock.Start(interval, this->firstTimeShoot + interval);
  }

  bool IsFirstHalfBlood() const { return this->hp >= this->hpMax / 2; }
  EnemyGetHitFlashEffect& Shading() const { return *this->componentData->getHitEffect; }

  const Record* data = nullptr;

 private:
  Ref<Node> soundFly;
  /// Off in the template, until the roar.
  Ref<Node> soundVoice;
  bool isBossVoice = false;
  bool isAllowShooting = false;
};

/// A part that goes up in the two blasts of its component data.
class ExplodingPart : public PartEnemy {
 public:
  void Die() override {
    if (!isDie) componentData->explosion.ActiveExplosion();
    PartEnemy::Die();
  }
};

/// Which limbs of a pair strike: the left, the right or both, with equal chance.
struct LimbPick {
  static LimbPick Draw() {
    const int pick = Random::Range(0, 3);
    return {.left = pick != 1, .right = pick != 0};
  }

  bool left;
  bool right;
};

}  // namespace pyre
