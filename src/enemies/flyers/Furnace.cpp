// The flying furnace and its flame.

#include "battle/flow/GameController.h"
#include "combat/enemy/TimedShooter.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

/// A jet of fire that, while it is lit, burns whatever touches it.
class FireEnemyF10 final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    fields.Required("fire", fire);
    fields.Required("listBoxs", listBoxs);
  }

  /// Each second in it costs `ratioAtk` percent of the dragon's own base attack.
  void Init(float ratioAtk) {
    atk = Battle().shipController->AtkBase * ratioAtk / 100 * Time::PhysicsDelta();
    ActiveFire(false);
  }

  void ActiveFire(bool isActive) {
    for (Collider* box : listBoxs) box->SetEnabled(isActive);
    for (ParticleSystem* particles : fire) isActive ? particles->Play() : particles->Stop();
  }

  void OnContactStay(Collider& other) override {
    if (auto* victim = other.Get<IHealth>()) victim->HP(atk);
  }

 private:
  std::vector<Ref<ParticleSystem>> fire;
  std::vector<Ref<Collider>> listBoxs;
  float atk = 0;
};

/// Opens fire as soon as it is seen: two waves a second apart, and a flame that outlasts both.
class Enemy_F10 final : public TimedShooter<EnemyMoveStraight> {
 public:
  void Bind(Fields& fields) override {
    TimedShooter::Bind(fields);
    fields.Required("fire", fire);
  }

  void Check(Fields& fields) override {
    TimedShooter::Check(fields);
    ExpectWeapons(fields, kWaves, kFlameSlot + 1);
  }

  void InitInfor(const InfoWave* wave) override {
    TimedShooter::InitInfor(wave);
    shootPercent = 100;
    volley.Start(timeShoot, 0);
  }

 private:
  static constexpr int kWaves = 2;
  static constexpr int kFlameSlot = 2;
  static constexpr float kSecondWaveDelay = 1;
  static constexpr float kFlameSeconds = 2;

  void ArmWeapons() override {
    for (int index = 0; index < kWaves; ++index) ArmWaves({index}, index);
    fire->Init(bulletAtks.at(kFlameSlot));
  }

  void DoShot() override { StartRoutine(Blast()); }

  Routine Blast() {
    fire->ActiveFire(true);
    Wave(0).Shot();
    co_await Seconds(kSecondWaveDelay);
    Wave(1).Shot();
    co_await Seconds(kFlameSeconds - kSecondWaveDelay);
    fire->ActiveFire(false);
  }

  Ref<FireEnemyF10> fire;
};

PYRE_BEHAVIOUR(FireEnemyF10);
PYRE_BEHAVIOUR(Enemy_F10);

}  // namespace
}  // namespace pyre
