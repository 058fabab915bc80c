#include "battle/flow/GameController.h"
#include "combat/bullets/BulletController.h"
#include "combat/enemy/EnemyController.h"
#include "engine/motion/Tween.h"
#include "foundation/tables/GameData.h"
#include "player/beams/LineLaze.h"
#include "player/pets/PetBullets.h"
#include "player/pets/PetController.h"

namespace pyre {
namespace {

constexpr int kBurst = 3;

/// A pet whose every wave fires so many bullets at the table's interval.
template <int kBullets>
class SteadyPet : public PetController {
 protected:
  void Arm() override { SetBulletsPerShot(kBullets); }
};

/// A pet that saves its bullets up for bursts.
class BurstingPet : public PetController {
 private:
  void Arm() override { FireInBurstsOf(kBurst); }
};

/// A pet that can point three of its waves at an enemy.
class AimingPet : public SteadyPet<1> {
 protected:
  static constexpr int kWays = 3;

  void ExpectWaves(const Fields& fields, int count) const {
    fields.Expect(bulletController.As<MultiBulletController>(), "a pet that aims needs an emitter");
    bulletController.As<MultiBulletController>()->ExpectWaves<WaveBulletPet01>(fields, 0, count - 1);
  }

  /// Wave `first` points at the enemy, and the next two `spread` degrees to either side of it.
  void SetDirectionShoot(int first, float spread) const {
    const auto& emitter = *bulletController.As<MultiBulletController>();
    const float aim = HeadingToEnemy();
    emitter.Wave<WaveBulletPet01>(first).m_angle = aim;
    emitter.Wave<WaveBulletPet01>(first + 1).m_angle = aim + spread;
    emitter.Wave<WaveBulletPet01>(first + 2).m_angle = aim - spread;
  }

 private:
  float HeadingToEnemy() const {
    const auto& enemies = Battle().listEnemy;
    if (enemies.empty()) return 0;
    const auto living = std::ranges::find_if(enemies, [](const auto& enemy) { return enemy && !enemy->isDie; });
    const Vec2 aimPoint = living == enemies.end() ? Vec2{} : (*living)->Position();
    return HeadingOf(aimPoint - Position());
  }
};

}  // namespace

/// Flurry and Thistle.
class Pet01 final : public BurstingPet {};
class Pet03 final : public BurstingPet {};
/// Wisp, Nova, Selene and Sprocket differ in their emitters and bullets.
class Pet08 final : public SteadyPet<1> {};
class Pet09 final : public SteadyPet<kBurst> {};
class Pet10 final : public SteadyPet<1> {};
class Pet11 final : public SteadyPet<kBurst> {};

/// Cinder sprays from a gun that swings to and fro.
class Pet02 final : public PetController {
 public:
  void Bind(Fields& fields) override {
    PetController::Bind(fields);
    wave = waves.empty() ? nullptr : waves.front().As<WaveBulletPet01>();
    fields.Expect(wave, "its gun must fire a WaveBulletPet01");
    tranBullet = bulletController->GetNode();
  }

  void Shoot() override {
    wave->m_angle = tranBullet->Angle();
    PetController::Shoot();
  }

 private:
  static constexpr float kInnerAngle = 5;
  static constexpr float kOuterAngle = 15;
  static constexpr float kSwingTime = 0.5f;

  void Arm() override {
    SetBulletsPerShot(Tables().petData.listInfoPet.at(IdShip).bulletPlayer);
    const float outward = IsPetLeft ? 1 : -1;
    tranBullet->SetLocalAngle(outward * kInnerAngle);
    tween::LocalRotate(tranBullet, outward * kOuterAngle, kSwingTime)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Yoyo)
        .BindTo(ThisLife());
  }

  Ref<Node> tranBullet;
  Ref<WaveBulletPet01> wave;
};

/// The two Pebbles take turns.
class Pet04 final : public PetController {
 private:
  void Arm() override {
    SetBulletsPerShot(kBurst);
    tmpShoot = IsPetLeft ? TimeShoot : TimeShoot / 2;
  }
};

/// Glim shines a laser in place of bullets.
class Pet05 final : public PetController {
 public:
  void Bind(Fields& fields) override {
    PetController::Bind(fields);
    fields.Required("lineLaze", lineLaze);
  }

  void OnDisable() override { HideLaze(); }

  void Shoot() override {
    PetController::Shoot();
    lineLaze->UpdateLaze();
  }

  void SpeedupBullet(float /*ratioBullet*/, float /*ratioTimeShoot*/) override { lineLaze->ActiveItemSpeedup(true); }
  void ResetSpeedBullet() override { lineLaze->ActiveItemSpeedup(false); }
  void SetDamage(float atk) override { lineLaze->Init(atk); }
  void HideLaze() override { lineLaze->SetActive(false); }

 private:
  static constexpr float kInterval = 2;

  void Arm() override { tmpShoot = TimeShoot = TimeShootSave = kInterval; }
  void Fire() override { lineLaze->ActiveLaze(); }

  Ref<LineLazePet05> lineLaze;
};

/// Zephyr fires its first three waves; during a speed-up, the others instead, aimed.
class Pet06 final : public AimingPet {
 public:
  void Check(Fields& fields) override { ExpectWaves(fields, 2 * kWays); }

  void SpeedupBullet(float ratioBullet, float ratioTimeShoot) override {
    isSpeedup = true;
    tmpShoot = TimeShoot;
    AimingPet::SpeedupBullet(ratioBullet, ratioTimeShoot);
  }

  void ResetSpeedBullet() override {
    isSpeedup = false;
    AimingPet::ResetSpeedBullet();
  }

  std::span<const Ref<SkornBaseShot>> FiringWaves() const override {
    return isSpeedup ? std::span(waves).subspan(kWays) : std::span(waves).first(kWays);
  }

 private:
  static constexpr float kSpread = 8;

  void Arm() override {
    AimingPet::Arm();
    isSpeedup = false;
  }

  void Fire() override {
    if (isSpeedup) SetDirectionShoot(kWays, kSpread);
    AimingPet::Fire();
  }

  bool isSpeedup = false;
};

/// Talon aims every volley.
class Pet07 final : public AimingPet {
 public:
  void Check(Fields& fields) override { ExpectWaves(fields, kWays); }

 private:
  static constexpr float kSpread = 4;

  void Fire() override {
    SetDirectionShoot(0, kSpread);
    AimingPet::Fire();
  }
};

PYRE_BEHAVIOUR(Pet01);
PYRE_BEHAVIOUR(Pet02);
PYRE_BEHAVIOUR(Pet03);
PYRE_BEHAVIOUR(Pet04);
PYRE_BEHAVIOUR(Pet05);
PYRE_BEHAVIOUR(Pet06);
PYRE_BEHAVIOUR(Pet07);
PYRE_BEHAVIOUR(Pet08);
PYRE_BEHAVIOUR(Pet09);
PYRE_BEHAVIOUR(Pet10);
PYRE_BEHAVIOUR(Pet11);

}  // namespace pyre
