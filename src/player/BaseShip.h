#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/ids/UnitIds.h"

namespace pyre {

/// The figures and the steps that the player's dragon and its escort share.
class BaseShip : public Behaviour {
 public:
  /// Starts a life. `isResetSkill` also re-arms the HUD's rune-stone button.
  virtual void InitInfor(TypeDragon /*idShip*/, int /*lvl*/, bool /*isResetSkill*/) {}
  virtual void Move(Vec2 v3Input, float speed) = 0;
  virtual void Shoot() {}
  virtual void ActiveSkill() {}
  virtual void DisActiveSkill() {}
  virtual void ActiveFxShoot(bool /*isActive*/) {}
  virtual void Die() = 0;
  /// One frame of battle.
  virtual void UpdateState() = 0;

  /// The value of its `TypeDragon`.
  int IdShip = 0;
  int CurrentLevel = 0;
  int Rank = 0;
  bool IsDie = false;

  /// The base figures are the table's; the others include the honor, soul and VIP bonuses and the boosters.
  float AtkBase = 0;
  float Atk = 0;
  float HpBase = 0;
  float HpMax = 0;
  float Hp = 0;
  float DPS = 0;
  /// The fraction of each hit that is warded off.
  float PercentReduceDmgEnemy = 0;

  /// Seconds between volleys: without a speed-up, and now.
  float BaseTimeShoot = 0;
  float TimeShoot = 0;
  float BaseSpeedBullet = 0;
  float SpeedBullet = 0;

  float AtkSkill = 0;
  float TimeShootSkill = 0;
  float TimeLiveSkill = 0;
  /// Counted down by the HUD's button.
  float TimeCountDownSkill = 0;

 protected:
  /// What a health bar shows: whoever lives keeps a visible sliver.
  static float ShownHealth(float ratio) { return ratio > 0 ? std::max(ratio, kLeastShownHealth) : 0; }
  /// The blast and the cry of a death.
  void Explode() const;

 private:
  static constexpr float kLeastShownHealth = 0.03f;
};

}  // namespace pyre
