#pragma once

#include <vector>

#include "player/ShipController.h"
#include "player/passives/Breaths.h"
#include "player/passives/WingAttacks.h"

namespace pyre {

class MultiBulletController;
class SkornBaseShot;

/// What becomes of a dragon's normal fire while its active skill runs.
enum class FireDuringSkill {
  Fires,
  /// The volleys come due as ever, and are dropped.
  Skipped,
  /// A volley that comes due waits for the skill's end.
  Held,
  /// The timer stands still.
  Frozen,
};

/// The ways in which the kinds of dragon differ, besides their weapons.
struct DragonHabits {
  FireDuringSkill fire = FireDuringSkill::Fires;
  bool roarsAtSkill = false;
  /// Takes a further speed-up while the item's is running.
  bool stacksSpeedups = false;
  /// The waves that its emitter must have.
  int leastWaves = 1;
};

/// A dragon of one of the thirteen kinds: it fires the waves of its emitter, a wing attack and a breath.
class ArmedDragon : public ShipController {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;

  void InitInfor(TypeDragon idShip, int lvl, bool isResetSkill) override;
  void Shoot() override;
  void ActiveSkill() override;
  void SpeedupBullet(float ratioBullet, float ratioTimeShoot) override;
  void ResetSpeedBullet() override;

 protected:
  explicit ArmedDragon(DragonHabits kind) : habits(kind) {}

  void InitSkillPassive() override;
  /// Every wave at once, unless the kind has an order of its own.
  virtual void FireVolley();
  virtual float WaveSpeed(int /*wave*/) const { return SpeedBullet; }
  void FireWave(int wave) const;

  Ref<MultiBulletController> multiBulletNormal;

 private:
  bool IsVolleyDue();
  void SetWaveSpeeds();

  const DragonHabits habits;
};

/// A kind of dragon by the classes of its wing attack and its breath, which its template must hold.
template <class WingAttack, class Breath>
class DragonWith : public ArmedDragon {
 public:
  void Bind(Fields& fields) override {
    ArmedDragon::Bind(fields);
    skillPassiveWingAttack = Get<WingAttack>();
    skillPassiveBreath = Get<Breath>();
    fields.Expect(skillPassiveWingAttack && skillPassiveBreath,
                  "this dragon needs a " + TypeName(typeid(WingAttack)) + " and a " + TypeName(typeid(Breath)));
  }

 protected:
  explicit DragonWith(DragonHabits kind = {}) : ArmedDragon(kind) {}
};

class Dragon01 final : public DragonWith<WingAttackDragon01, BreathDragon01> {
 public:
  Dragon01() : DragonWith({.fire = FireDuringSkill::Skipped, .roarsAtSkill = true}) {}
};

/// Fires its first three waves only.
class Dragon02 final : public DragonWith<WingAttackDragon02, BreathDragon01> {
 public:
  Dragon02() : DragonWith({.fire = FireDuringSkill::Held, .leastWaves = kWaves}) {}

 private:
  static constexpr int kWaves = 3;

  void FireVolley() override;
};

class Dragon03 final : public DragonWith<WingAttackDragon03, BreathDragon03> {
 public:
  Dragon03() : DragonWith({.fire = FireDuringSkill::Frozen}) {}
};

class Dragon04 final : public DragonWith<WingAttackDragon04, BreathDragon04> {
 public:
  Dragon04() : DragonWith({.fire = FireDuringSkill::Frozen}) {}
};

class Dragon05 final : public DragonWith<WingAttackDragon05, BreathDragon05> {};

/// Fires one wave at a time, in random order, and each once before any comes again.
class Dragon06 final : public DragonWith<WingAttackDragon06, BreathDragon05> {
 public:
  void InitInfor(TypeDragon idShip, int lvl, bool isResetSkill) override;
  /// Whole enemies with their parts, in the battle's order, until there are five or more.
  static std::vector<EnemyController*> GetListEnemyLightingAttack();

 private:
  void FireVolley() override;

  /// The waves that have not had their turn.
  std::vector<int> tmpListWave;
};

/// Fires its middle wave, and then the others in pairs that ripple outward.
class Dragon07 final : public DragonWith<WingAttackDragon07, BreathDragon01> {
 public:
  Dragon07() : DragonWith({.roarsAtSkill = true, .stacksSpeedups = true, .leastWaves = kMiddleWave + 1}) {}

 private:
  static constexpr int kPairs = 6;
  static constexpr int kMiddleWave = 2 * kPairs;

  void FireVolley() override { StartRoutine(Ripple()); }
  Routine Ripple();
};

/// Fires two waves, and two more a moment later.
class Dragon08 final : public DragonWith<WingAttackDragon02, BreathDragon08> {
 public:
  Dragon08() : DragonWith({.roarsAtSkill = true, .stacksSpeedups = true, .leastWaves = 4}) {}

  void InitInfor(TypeDragon idShip, int lvl, bool isResetSkill) override;
  void Shoot() override;
  void MoveFinished(Action moveFinished) override;

 private:
  static constexpr float TIME_SHOOT_PHASE_2 = 0.03f;

  void FireVolley() override;

  bool isShootPhase2 = false;
  float tmpTimePhase2 = 0;
};

class Dragon09 final : public DragonWith<WingAttackDragon03, BreathDragon03> {
 public:
  Dragon09() : DragonWith({.fire = FireDuringSkill::Skipped, .roarsAtSkill = true}) {}
};

class Dragon10 final : public DragonWith<WingAttackDragon03, BreathDragon03> {};

class Dragon11 final : public DragonWith<WingAttackDragon03, BreathDragon03> {};

class Dragon12 final : public DragonWith<WingAttackDragon01, BreathDragon012> {
 public:
  Dragon12() : DragonWith({.roarsAtSkill = true}) {}
};

/// Its first five waves fly a little slower than the rest.
class Dragon13 final : public DragonWith<WingAttackDragon03, BreathDragon03> {
 public:
  Dragon13() : DragonWith({.leastWaves = kSlowWaves}) {}

 private:
  static constexpr int kSlowWaves = 5;
  static constexpr float kSlowerBy = 0.5f;

  float WaveSpeed(int wave) const override { return wave < kSlowWaves ? SpeedBullet - kSlowerBy : SpeedBullet; }
};

}  // namespace pyre
