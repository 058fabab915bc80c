#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/ids/UnitIds.h"

namespace pyre {

class BaseSkillPassiveSS;
class ParticleSystem;
class ShipController;

/// The figures and the steps of a rune stone.
class BaseSSController : public Behaviour {
 public:
  virtual void Init(ShipController& ship, TypeSS id, int level) = 0;
  virtual void UpdateSS() = 0;
  /// While the skill runs, starts it afresh.
  virtual void ActiveSkill() = 0;
  /// The skill's time is up.
  virtual void DisableSkill() = 0;
  /// Just before it goes back to its pool, perhaps in the middle of its skill.
  virtual void DisableRS() = 0;

  /// The value of its `TypeSS`.
  int IdShip = 0;
  int CurrentLevel = 0;
  int Rank = 0;
  bool IsUsingSkill = false;

  float DPS = 0;
  /// The damage of one hit, before and with the passives.
  float AtkBase = 0;
  float Atk = 0;
  /// Seconds between the skill's volleys or strikes.
  float TimeShoot = 0;
  float SpeedBullet = 0;
  int NumberBullet = 0;
  float TimeDuration = 0;
  /// The table's cooldown, and what the HUD's button counts down after the passives and the booster.
  float TimeCountDownSkillBase = 0;
  float TimeCountDownSkill = 0;

  Ref<ShipController> shipController;
};

/// The rune stone that rides on the dragon. It keeps its skill's time and looks; a kind fills in the steps.
class SSController : public BaseSSController {
 public:
  void Bind(Fields& fields) override;

  void Init(ShipController& ship, TypeSS id, int level) final;
  void UpdateSS() final;
  void ActiveSkill() final;
  void DisableSkill() final;
  void DisableRS() final;

 protected:
  /// Once the figures are known.
  virtual void Prepare() {}
  virtual void OnSkillStart() = 0;
  virtual void OnSkillFrame() {}
  virtual void OnSkillEnd() {}
  /// The stone is taken away; the skill, if it runs, gets no end.
  virtual void OnRemoved() {}

 private:
  void ReadStats();
  void SetUsingSkill(bool isUsing);
  void ActiveFx(bool isAttack) const;

  float timeUsingSkill = 0;
  std::vector<Ref<BaseSkillPassiveSS>> skillPassives;
  /// Its glow at rest and at work, and what shows only while the skill runs.
  Ref<ParticleSystem> fxFly;
  Ref<ParticleSystem> fxAttack;
  Ref<Node> objFxActive;
};

}  // namespace pyre
