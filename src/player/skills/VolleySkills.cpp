// The active skills that fire through an emitter.

#include <array>

#include "combat/bullets/BulletController.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "foundation/sound/SoundManager.h"
#include "player/skills/SkillActiveDragonController.h"
#include "player/skills/SkillWaves.h"

namespace pyre {

/// Fires its emitter, of class `Emitter`, on the fire timer. The first use after it is installed fires at once.
template <class Emitter>
class VolleySkill : public SkillActiveDragonController {
 public:
  void Bind(Fields& fields) override {
    SkillActiveDragonController::Bind(fields);
    emitter = bulletController.As<Emitter>();
    fields.Expect(emitter, "this skill needs a " + TypeName(typeid(Emitter)));
  }

  void Init(ShipController& ship, TypeSkillActiveDragon type) override {
    SkillActiveDragonController::Init(ship, type);
    time = TimeShoot;
    Arm();
  }

 protected:
  /// Hands the skill's figures to the emitter.
  virtual void Arm() = 0;
  virtual void Fire() = 0;

  void FireAll(TypeDragon sound) {
    emitter->Shoot();
    SoundManager::Instance()->PlaySoundFxSkillDragon(ToInt(sound));
  }

  Ref<Emitter> emitter;

 private:
  void Shoot() final {
    if (IsDue(TimeShoot)) Fire();
  }
};

/// Wildfire and Thornburst: streams whose muzzles swing out from straight ahead.
class SkillActiveDragon01 final : public VolleySkill<MultiBulletController> {
 public:
  void Check(Fields& fields) override {
    emitter->ExpectWaves<WaveBulletSkillDragon01>(fields, 0, std::ssize(emitter->listWave) - 1);
  }

  void ActiveSkill() override {
    VolleySkill::ActiveSkill();
    time = TimeShoot;
    for (const auto& wave : emitter->listWave) {
      auto* stream = wave.As<WaveBulletSkillDragon01>();
      stream->Reset();
      stream->UpdateAngle();
    }
  }

 private:
  void Arm() override {
    for (const auto& wave : emitter->listWave) wave->m_bulletSpeed = SpeedBullet;
  }
  void Fire() override { FireAll(TypeDragon::Dragon01); }
};

/// A skill of one shot, with the volley sound of that dragon.
template <TypeDragon kSound>
class GunSkill : public VolleySkill<BulletController> {
 protected:
  void Arm() override { emitter->bullet->m_bulletSpeed = SpeedBullet; }
  void Fire() override { FireAll(kSound); }
};

/// The same, where the table also says how many bullets the shot has.
template <TypeDragon kSound>
class CountedGunSkill : public GunSkill<kSound> {
 private:
  void Arm() override {
    GunSkill<kSound>::Arm();
    this->emitter->bullet->m_bulletNum = this->NumberBullet;
    this->emitter->bullet->SetDamage(this->Atk);
  }
};

/// Snowbloom, Gale Lance, Rockslide and Breaker.
class SkillActiveDragon02 final : public CountedGunSkill<TypeDragon::Dragon02> {};
class SkillActiveDragon03 final : public CountedGunSkill<TypeDragon::Dragon03> {};
class SkillActiveDragon04 final : public GunSkill<TypeDragon::Dragon04> {};
class SkillActiveDragon06 final : public GunSkill<TypeDragon::Dragon01> {};

/// Daybreak: its walls start at rest, and rise by their shot's acceleration alone.
class SkillActiveDragon07 final : public GunSkill<TypeDragon::Dragon01> {
 private:
  void Arm() override { emitter->bullet->m_bulletSpeed = 0; }
};

/// Barrage: rockets from five launch points below the field, each used once in every five shots.
class SkillActiveDragon08 final : public VolleySkill<MultiBulletController> {
 public:
  void Check(Fields& fields) override {
    fields.Expect(emitter->listWave.size() == kColumns.size(),
                  "this skill needs a wave for each of five launch points");
    emitter->ExpectWaves<WaveSkillActiveDragon08>(fields, 0, kColumns.size() - 1);
  }

 private:
  /// The launch points, in sixths of the field's width from its middle.
  static constexpr std::array kColumns{1, -1, 2, -2, 0};
  static constexpr float kColumnWidth = 2 * kFieldHalfSize.x / 6;
  static constexpr float kLaunchHeight = kField.min.y - 1;

  void Arm() override {
    for (int index = 0; index < std::ssize(kColumns); ++index) {
      auto& wave = emitter->Wave<WaveSkillActiveDragon08>(index);
      wave.SetPosGunShoot({kColumns[index] * kColumnWidth, kLaunchHeight});
      wave.m_bulletSpeed = SpeedBullet;
    }
    unusedWaves.clear();
  }

  void Fire() override {
    if (unusedWaves.empty()) {
      unusedWaves = emitter->listWave;
      Random::Shuffle(unusedWaves);
    }
    unusedWaves.back()->Shot();
    unusedWaves.pop_back();
  }

  std::vector<Ref<SkornBaseShot>> unusedWaves;
};

PYRE_BEHAVIOUR(SkillActiveDragon01);
PYRE_BEHAVIOUR(SkillActiveDragon02);
PYRE_BEHAVIOUR(SkillActiveDragon03);
PYRE_BEHAVIOUR(SkillActiveDragon04);
PYRE_BEHAVIOUR(SkillActiveDragon06);
PYRE_BEHAVIOUR(SkillActiveDragon07);
PYRE_BEHAVIOUR(SkillActiveDragon08);

}  // namespace pyre
