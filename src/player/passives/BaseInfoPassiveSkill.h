#pragma once

#include <vector>

#include "combat/enemy/VolleyClock.h"
#include "engine/scene/Behaviour.h"

namespace pyre {

class MultiBulletController;
class ShipController;
class SkornBaseShot;

/// Also the skill's place among the dragon's four, of which the active skill is the first.
PYRE_ENUM(TypeSkillPassiveDragon, WING_ATTACK = 1, BREATH, FORCE);

/// A skill that works by itself once the dragon has the stars for it. It lies on the dragon's own node.
class BaseInfoPassiveSkill : public Behaviour {
 public:
  void Init(ShipController& ship, TypeSkillPassiveDragon kind);
  /// Every frame while the dragon fights.
  virtual void ActiveSkill() {}

  TypeSkillPassiveDragon type = TypeSkillPassiveDragon::WING_ATTACK;
  Ref<ShipController> Ship;
  /// The damage of one bullet or hit.
  float Atk = 0;
  bool isUnlockSkillPassive = false;

 protected:
  virtual void SetupSkill() = 0;
};

/// The force: wards off a share of every hit.
class SkillPassiveReduceDmg final : public BaseInfoPassiveSkill {
 private:
  void SetupSkill() override;
};

/// A wing attack or a breath: it fires in the first frame of play, and then at the interval of its table row.
class PassiveWeapon : public BaseInfoPassiveSkill {
 public:
  void ActiveSkill() override;

 protected:
  void SetupSkill() override;
  virtual void Fire() = 0;

  /// Of one whole volley.
  int numberBullet = 0;
  float bulletSpeed = 0;

 private:
  VolleyClock clock;
};

/// A passive weapon that shares its bullets out evenly among some waves, and fires them together.
class PassiveWaves : public PassiveWeapon {
 protected:
  void SetupSkill() override;
  void Fire() override;
  virtual int BulletsPerWave() const { return numberBullet / static_cast<int>(waves.size()); }

  /// For `Bind`: adds the waves that a field names, which must be of that pattern.
  template <class Pattern>
  void BindWaves(Fields& fields, std::string_view key) {
    const auto named = fields.Get<std::vector<Ref<Pattern>>>(key);
    fields.Expect(!named.empty(), "'" + std::string(key) + "' names no waves");
    waves.insert(waves.end(), named.begin(), named.end());
  }
  template <class Pattern>
  Pattern* BindWave(Fields& fields, std::string_view key) {
    Ref<Pattern> wave;
    fields.Required(key, wave);
    waves.emplace_back(wave);
    return wave;
  }

  std::vector<Ref<SkornBaseShot>> waves;
};

/// The same for all waves of an emitter, whatever their patterns.
class PassiveEmitter : public PassiveWaves {
 public:
  void Bind(Fields& fields) override;

 private:
  void SetupSkill() override;

  Ref<MultiBulletController> bulletController;
};

}  // namespace pyre
